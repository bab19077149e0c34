#pragma once
// Owns the roster of met friends and its save file.

#include "core/MyFrd.h"

namespace game {

class MyFrdMng {
public:
    // Usable before Load: an empty roster.
    MyFrd& Value() { return frds; }
    // Reads the file, or starts with an empty roster, written at once.
    void Load();
    void Save();

private:
    MyFrd frds;
};

}  // namespace game
