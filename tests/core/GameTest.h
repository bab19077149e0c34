#pragma once
// The fixture of the game's state tests: a fresh data folder, a fixed clock and seed, the test save format,
// and every manager started over.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/FriendTypes.h"
#include "core/TestCodec.h"
#include "engine/DateTime.h"

namespace game {
struct Friend;
}

namespace game::test {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Drops every manager, as a restart of the app does (the save files stay).
    static void ResetManagers();
    // Fills every catalogue, as the boot does.
    static void InitCatalogues();
    // The boot's loading of every saved record, in the boot's order, with the catalogues filled first.
    static void Boot();

    // The end of a frame for the save files: those waiting are written.
    static void EndFrame();
    // A save file's path, once the files waiting have been written, as at the end of a frame.
    std::filesystem::path FileOf(std::string_view saveDir) const;
    std::vector<uint8_t> Bytes(std::string_view saveDir) const;
    void Write(std::string_view saveDir, const std::string& content) const;

    // Replaces the roster (saved) with these friends, as the catalogue makes them.
    static void SetRoster(const std::vector<FriendType>& friends);
    // The friend of that type in the roster, or null when the player has not met it.
    static std::shared_ptr<Friend> Met(FriendType type);

    static engine::DateTime At(int hour, int minute = 0, int second = 0, int day = 23);

    std::filesystem::path folder;
    std::shared_ptr<TestCodec> codec;
};

}  // namespace game::test
