#pragma once
// The fixture of the hair salon's tests: the game booted in a fresh data folder with the first-play
// tutorial done and Rabbit sent to the salon, the shipped salon scene loaded into a world the test
// steps by hand, and taps that go through hit-testing as a finger's do.

#include <initializer_list>
#include <memory>
#include <string>

#include "core/GameTest.h"
#include "engine/World.h"

namespace parttime {
class SalonBoard;
class Salon2Board;
}  // namespace parttime

namespace parttime::test {

class SalonSceneTest : public game::test::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new world with the salon scene after its first frame; the salon's own help shows unless
    // `helpSeen`.
    void LoadSalon(bool helpSeen = true);
    // Past the opening title: the first customer's clock runs.
    void SkipTitle();
    void Run(double seconds);
    // Presses and releases the centre of `path` (under "SalonGame/"), then lets a player's quarter
    // second pass; false when it is hidden or covered.
    bool Tap(const std::string& path);
    // A player's taps by short name: cut, dry, red, blue, yellow, wash (the chair); band, shower,
    // shampoo, towel, back (the station). Fails the test on a tap that cannot be made.
    void Press(std::initializer_list<const char*> taps);
    void PressTimes(const char* tap, int times);
    // The customer in the chair asks for `letter`, as if they had drawn it.
    void GiveOrder(char letter);
    // The customer at the station asks for a hair band first (or not), as if they had drawn it.
    void AskBand(bool band);
    // The back key, held for one frame.
    void Back();
    // Everything a finished customer needs after their order: the cut, and for a colour the dyes,
    // the wash and the final dry.
    void Serve(char letter);
    int LivesLost() const;
    int Berries() const;
    int ItemsHeld() const;

    static constexpr double kStep = 1.0 / 60;
    static constexpr double kTapGap = 0.25;

    std::unique_ptr<engine::World> world;
    SalonBoard* chair = nullptr;
    Salon2Board* station = nullptr;
};

}  // namespace parttime::test
