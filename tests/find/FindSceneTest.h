#pragma once
// The fixture of the find screen's tests: the game's state booted in a fresh data folder (tutorials
// done unless a test turns the first-play tutorial back on), the shipped assets, and the find scene
// loaded into a world that the test steps by hand while the fixed clock moves along with it.

#include <memory>
#include <string>

#include "core/GameTest.h"
#include "engine/World.h"

namespace find::test {

class FindSceneTest : public game::test::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new world with the find scene, after its first frame.
    void LoadFind();
    void Run(double seconds, double step = kStep);
    // Presses and releases the centre of the object at `path` and runs a frame; false when it is hidden
    // or something else is in front of it.
    bool Tap(const std::string& path);
    bool Shown(const std::string& path) const;
    std::string TextOf(const std::string& path) const;

    static void SetBerry(int berry);
    static void SetItem(const char* friendItem, int count);

    static constexpr double kStep = 0.1;
    std::unique_ptr<engine::World> world;
};

}  // namespace find::test
