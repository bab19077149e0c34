#pragma once
// The fixture of the tests that run the whole shipped game: a fresh data folder, a fixed clock and
// seed, the shipped assets, every component type known and the game's state booted; all of it is
// started over afterwards.

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
class World;
}

namespace app::test {

class ShippedGameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A few frames of the world, so that Start and the first updates run too.
    static void Frames(engine::World& world);
    // Every screen's first-visit help marked as read, so that a test meets each screen as a returning
    // player does, its buttons uncovered (the help pages have tests of their own).
    static void SeeEveryFirstHelp();

    std::filesystem::path folder;
};

}  // namespace app::test
