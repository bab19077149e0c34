#pragma once
// Owns the player's inventory and its save file.

#include "core/Inventory.h"

namespace game {

class InventoryMng {
public:
    // Usable before Load: an empty inventory.
    Inventory& Value() { return inventory; }
    // Reads the file, or starts with 200 berries, 10 tickets, 10 of every Cafe0 material and 10 Dog and
    // 10 Rabbit items, written at once.
    void Load();
    void Save();

private:
    Inventory inventory;
};

}  // namespace game
