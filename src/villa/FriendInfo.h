#pragma once
// A met friend's profile in the villa: the friend's picture and name, its six values, the quests of its
// current story chapter page by page, the chapters it has told, and the button that unlocks the next one.

#include <array>
#include <memory>
#include <string>

#include "core/Friend.h"
#include "engine/Atlas.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace ui {
class MyBerry;
class StarShow;
}

namespace villa {

class MyFriendsBoard;
class StoryBoard;

class FriendInfo : public engine::ComponentOf<FriendInfo> {
public:
    static inline const std::string questPrefab = "prefab/villa/PagesQuest";
    static inline const std::string friendPath = "img/friend/base/";

    // The quest icons, one per quest type's name ("quests" in scene data).
    engine::Atlas quests{"img/villa/quest"};

    // From scene data, each by default where the villa scene has it (relative to the profile).
    engine::ObjectId friendPos;   // "friendPos": the friend's picture, "FriendPos"
    engine::ObjectId nameObj;     // "name": "Name"
    engine::ObjectId storyBtns;   // "storyBtns": the replay buttons "0" to "3", "StoryBtn"
    ui::Ref<StoryBoard> storyBoard;         // "storyBoard": "../Story"
    ui::Ref<MyFriendsBoard> friendsBoard;   // "friendsBoard": "../FriendsBoard"
    engine::ObjectId storyText;   // "storyText": the chapter's title, "Quest/StoryText"
    engine::ObjectId btnStory;    // "btnStory": "Quest/BtnStory"
    engine::ObjectId questParent; // "questParent": the quest pages' holder, "Quest/PagesQuest"
    engine::ObjectId tuto;        // "tuto": the profile's first help, "../ProfileTuto"
    engine::ObjectId starUp;      // "starUp": the level-up notice, "../StarUp"
    ui::Ref<ui::MyBerry> myBerry;  // "myBerry": the villa's berry counter, "../MyBerry"
    // Friendship, happiness, curiosity, courage, consideration, confidence: each value's text and slider
    // ("Values/FriendshipText" and "Values/Friendship", ... "Values/ConfidenceText", "Values/ConfidenceS").
    std::array<engine::ObjectId, 6> valueTexts;
    std::array<engine::ObjectId, 6> sliders;

    std::shared_ptr<game::Friend> info;
    bool isOpen = false;
    int questPage = 0;  // among the children of the quest holder
    int startPage = 0;  // the first page of the current chapter

    void Configure(const engine::ComponentData& data) override;

    // Sets the story board up and hides the profile.
    void Init();
    // Opens the profile of a met friend (over another one when open); each opening adds 0.1 friendship.
    void Load(std::shared_ptr<game::Friend> friendInfo);
    void LoadName();
    void LoadStatus();
    void LoadQuest();
    // Scene controls.
    void NextPage();
    void PrevPage();
    // The story button: unlocks the next chapter (paying its berries; the last one counts toward the
    // next star level) and opens it.
    void ShowStory();
    // A replay button: opens chapter `story` again.
    void ReplayStory(int story);
    void Close();

    // The friendship as the profile writes it: one decimal place, ties to even, no trailing zero.
    static std::string FriendshipText(float friendship);
    // The friend's name in the player's language; a four-letter English name on two lines.
    static std::string DisplayName(const game::Friend& f, bool english);
    // The chapter whose quests show: the current one, the last once every chapter is read.
    static int QuestRow(const game::Friend& f) { return f.story >= 4 ? 3 : f.story; }
    // Every quest of that chapter is done.
    static bool RowComplete(const game::Friend& f, int row);

private:
    void ShowPage(int index, bool shown);
    ui::StarShow* StarDisplay() const;
};

}  // namespace villa
