#pragma once
// Brings the game's state up in its fixed order: settings, interface texts, catalogues, then each
// saved record (a missing or unreadable file gives that record's first-start values).

namespace game {

class BootSequence {
public:
    // Safe to run again: catalogues stay as they are, records are read from their files again.
    static void Run();
    // Only the built-in catalogues, in the boot's order; each one fills once.
    static void InitCatalogues();
};

}  // namespace game
