/*
 * Sets up and clears away the surroundings of a state test, and offers shortcuts to the boot, the
 * save queue and the roster. SetUp puts folder, clock, seed and codec in place before it drops the
 * managers, so those made afterwards start from them. FileOf writes the waiting saves before it
 * gives a path, and Bytes and Write rely on that to work on the current file.
 */
#include "core/GameTest.h"

#include <fstream>
#include <iterator>

#include <stdlib.h>

#include "base/Singleton.h"
#include "core/BootSequence.h"
#include "core/Friend.h"
#include "core/FriendMng.h"
#include "core/MyFrdMng.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

namespace game::test {

void GameTest::SetUp() {
    // mkdtemp creates the folder and writes its name over the X letters, so it needs a string it
    // can change.
    std::string pattern = (std::filesystem::temp_directory_path() / "berry-game-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::DataFolder::SetPath(folder);
    engine::Clock::SetFixed(At(10));
    engine::Random::Seed(20261223);
    codec = std::make_shared<TestCodec>();
    SaveLoadMng::SetCodec(codec);
    ResetManagers();
}

void GameTest::TearDown() {
    // Done first, while the codec and the folder are still there.
    ResetManagers();
    SaveLoadMng::ForgetUnreadable();
    SaveLoadMng::SetCodec(nullptr);
    engine::Clock::SetSource({});
    // With an error code remove_all does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void GameTest::ResetManagers() {
    Managers::ResetAll();
    // Preferences are read from the data folder again.
    engine::Prefs::Reset();
}

void GameTest::InitCatalogues() { BootSequence::InitCatalogues(); }

void GameTest::Boot() { BootSequence::Run(); }

void GameTest::EndFrame() { SaveQueue::Flush(); }

std::filesystem::path GameTest::FileOf(std::string_view saveDir) const {
    EndFrame();
    return SaveLoadMng::PathOf(saveDir);
}

std::vector<uint8_t> GameTest::Bytes(std::string_view saveDir) const {
    // A file that does not exist gives an empty vector, not an error.
    std::ifstream in(FileOf(saveDir), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void GameTest::Write(std::string_view saveDir, const std::string& content) const {
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the content is written when Write returns.
    std::ofstream(FileOf(saveDir), std::ios::binary) << content;
}

engine::DateTime GameTest::At(int hour, int minute, int second, int day) {
    return engine::DateTime::FromParts(2026, 12, day, hour, minute, second);
}

void GameTest::SetRoster(const std::vector<FriendType>& friends) {
    auto& roster = Singleton<MyFrdMng>::Instance().Value();
    // The types are collected first because removing friends inside ForEach would change the
    // roster while it is being walked.
    std::vector<FriendType> met;
    roster.ForEach([&](FriendType t, const auto&) { met.push_back(t); });
    for (FriendType t : met) roster.Remove(t);
    // Needs InitCatalogues to have run, as the friends come from the catalogue.
    for (FriendType t : friends) roster.Add(Singleton<FriendMng>::Instance().Get(t));
    Singleton<MyFrdMng>::Instance().Save();
}

std::shared_ptr<Friend> GameTest::Met(FriendType type) { return Singleton<MyFrdMng>::Instance().Value().Get(type); }

}  // namespace game::test
