#pragma once
// The fixture of the cafe screen's tests: the game's state booted in a fresh data folder with the
// first-play tutorial and the help panels done, the shipped assets, and the cafe scene loaded into a
// world that the test steps by hand while the fixed clock moves along with it.

#include <memory>
#include <string>
#include <vector>

#include "content/FriendTypes.h"
#include "core/GameTest.h"
#include "engine/World.h"

namespace cafe {
class CafeMng;
class CustomerMng;
}

namespace cafe::test {

// As the game's start does before any scene: every component of the town's folders up to the cafe,
// and `screen`'s own when given, registered, and the service providers reset.
void RegisterTown(void (*screen)() = nullptr);
// Runs `world` for `seconds` in frames of `step`, the fixed clock moving with the frames.
void RunFrames(engine::World& world, double seconds, double step);
// Presses and releases the centre of `o` as a finger does, with no frame after it; false when it is
// missing, hidden or something else is in front of it.
bool Press(engine::World& world, engine::GameObject* o);

class CafeSceneTest : public game::test::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new world with the cafe scene, after its first frame: the cafe is set up and arrivals have begun.
    void LoadCafe();
    // Runs the game for `seconds` in frames of `step`, the device clock moving with the frames.
    void Run(double seconds, double step = kStep);
    // Presses and releases the centre of the object at `path`, as a finger does, and runs a frame;
    // false when it is hidden or something else is in front of it.
    bool Tap(const std::string& path);

    static constexpr double kStep = 0.25;

    std::unique_ptr<engine::World> world;
    CafeMng* cafeMng = nullptr;
    CustomerMng* customers = nullptr;
};

}  // namespace cafe::test
