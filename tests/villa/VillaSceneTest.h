#pragma once
// The fixture of the villa's tests: the game's state booted in a fresh data folder with the first-play
// tutorial done and the first star level's friends met, the shipped scene and pictures with the story
// files of tests/data/villa in place of the shipped ones, and the villa scene loaded into a world that
// the test steps by hand.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/FriendTypes.h"
#include "content/ItemTypes.h"
#include "core/Friend.h"
#include "core/GameTest.h"
#include "engine/World.h"

namespace villa {
class FriendInfo;
class MyItemBoard;
class StoryBoard;
}  // namespace villa

namespace villa::test {

class VillaSceneTest : public game::test::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the friend's chapter and marks its current quests done (all of them, or all but the last).
    static void SetChapter(game::FriendType type, int story, bool questsDone);
    static void Give(game::ItemType item, int count);
    static void SetEnglish(bool english);
    // A new world with the villa scene, after its first frame.
    void LoadVilla();
    void Run(double seconds);
    // Presses and releases the centre of the object at `path`, as a finger does, and runs a frame;
    // false when it is hidden or something else is in front of it.
    bool Tap(const std::string& path);
    bool Tap(engine::GameObject* o);
    // Taps a met friend's face on the open page of the friend list: its profile and item board open.
    bool OpenProfile(game::FriendType type);
    // Taps the item's cell on the item board, which opens its popup.
    bool TapItem(game::ItemType item);
    std::string TextAt(const std::string& path) const;
    bool Shown(const std::string& path) const;

    FriendInfo* Profile() const;
    MyItemBoard* Items() const;
    StoryBoard* Story() const;

    static constexpr double kStep = 0.1;
    static inline const std::string kProfile = "Villa/FriendInfo";
    static inline const std::string kStory = "Villa/Story";

    std::filesystem::path assets;  // the shipped assets with the test story files
    std::unique_ptr<engine::World> world;
};

}  // namespace villa::test
