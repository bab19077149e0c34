#pragma once
// Makes every component type of the engine and the game known to scene data.

namespace app {

class GameRegistry {
public:
    static void RegisterAll();
};

}  // namespace app
