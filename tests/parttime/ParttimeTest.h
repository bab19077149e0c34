#pragma once
// The fixture of the part-time screens' tests: the game's state booted in a fresh data folder, the
// shipped assets and every folder's components, and a world that the test steps by hand while the
// fixed clock moves with it. Taps go through the world's hit-testing, as a finger's do.

#include <memory>
#include <string>
#include <vector>

#include "content/FriendTypes.h"
#include "content/Parttime.h"
#include "core/Friend.h"
#include "core/GameTest.h"
#include "engine/World.h"

namespace parttime::test {

class ParttimeTest : public game::test::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the friend's value for the job and its happiness (saved).
    static void SetValues(game::FriendType type, game::Parttime job, int value, int happiness = 100);
    // Puts the friend on the job, started `minutesAgo` minutes before now (saved).
    static void SendTo(game::Parttime job, game::FriendType type, double minutesAgo = 0);
    static void SetTickets(int tickets);

    // A new world with the scene loaded and its first frame run.
    void LoadScene(const std::string& scene);
    // A new empty world holding one instance of the template, after its first frame.
    engine::GameObject* LoadPrefab(const std::string& path);
    // Runs the game for `seconds` in frames of `step`, the device clock moving with the frames.
    void Run(double seconds, double step = kStep);
    // Runs frames of 1/60 s until `done` holds or `seconds` pass; whether it held.
    template <class Done>
    bool Until(Done done, double seconds) {
        for (double t = 0; t < seconds; t += kGameFrame) {
            if (done()) return true;
            Run(kGameFrame, kGameFrame);
        }
        return done();
    }
    // The back key, held for one 1/60 s frame.
    void Back() {
        world->SetBackHeld(true);
        Run(kGameFrame, kGameFrame);
        world->SetBackHeld(false);
        Run(kGameFrame, kGameFrame);
    }
    // Presses and releases the centre of the object at `path` and runs a frame; false when it is
    // hidden or something else is in front of it.
    bool Tap(const std::string& path);
    bool Tap(engine::GameObject* object);
    // The same with a single 1/60 s frame after it, as a finger's tap in the middle of a job game.
    bool Press(const std::string& path);
    // A rewarded-video controller in the world whose videos are watched to the end at once.
    void AddRewardingAds();
    // Whether the object at `path` is shown.
    bool Shown(const std::string& path) const;
    // The text of the object at `path` (or of its first text below it); "<none>" when there is none.
    std::string TextAt(const std::string& path) const;

    static constexpr double kStep = 0.1;
    static constexpr double kGameFrame = 1.0 / 60;  // the job games run at 60 frames a second

    std::unique_ptr<engine::World> world;
};

}  // namespace parttime::test
