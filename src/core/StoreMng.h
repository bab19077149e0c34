#pragma once
// Owns the store record (what the player owns) and its save file.

#include "core/Store.h"

namespace game {

class StoreMng {
public:
    // Usable before Load: an empty store at star level 0.
    Store& Value() { return store; }
    // Reads the file, or starts with Cafe0, barista A, Cafe0's background on floors 0 to 2 and star
    // level 0, written at once.
    void Load();
    void Save();

private:
    Store store;
};

}  // namespace game
