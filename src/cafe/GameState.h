#pragma once
// Makes sure the catalogues and saved records are ready when a cafe screen starts without the boot scene
// before it (a scene started directly, a test, the cafe bot). After the boot it does nothing.

namespace cafe {

class GameState {
public:
    static void EnsureLoaded();
    // Marks the first-play tutorial, the cafe's help panels and the item shop's as seen, as for a player who has
    // played before (the bot, tests and benchmarks of the running cafe).
    static void SkipCafeHelp();
    // The settings' language is English.
    static bool English();
};

}  // namespace cafe
