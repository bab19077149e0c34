// A friend's profile as the player opens it: its values on six bars, the quests of the open chapter page
// by page, and the story button that unlocks the next chapter, pays its berries, and on the last chapter
// counts toward the next star level.

#include "villa/FriendInfo.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ui/FriendUI.h"
#include "villa/MyFriendsBoard.h"
#include "villa/StoryBoard.h"
#include "villa/VillaSceneTest.h"

namespace villa::test {
namespace {

using game::FriendType;
using game::Singleton;

// The helpers read the live singletons and the scene at each call, so a value taken before a tap
// has to be kept in a local to be compared with the one after it.
class FriendInfoTest : public VillaSceneTest {
protected:
    static int Berry() { return Singleton<game::InventoryMng>::Instance().Value().Berry(); }
    static game::StarInfo& Star() { return Singleton<game::StoreMng>::Instance().Value().Star(); }
    // The quest pages on show, by their pictures.
    std::string QuestShown() const {
        engine::GameObject* holder = world->FindPath("Villa/FriendInfo/Quest/PagesQuest");
        std::string shown;
        // Closed pages can still be children while they wait to be destroyed, so those are skipped
        // as well as the inactive ones. Each name ends in a semicolon, so two pages on show at
        // once would give "Tree;Salon;" and fail a check for "Tree;". The 16 characters cut off
        // are "img/villa/quest/".
        for (int i = 0; i < holder->ChildCount(); ++i)
            if (holder->Child(i)->ActiveSelf() && !holder->Child(i)->IsDestroying())
                shown += holder->Child(i)->Find("Icon")->GetComponent<engine::Image>()->Sprite().substr(16) + ";";
        return shown;
    }
    float SliderValue(const std::string& name) const {
        return world->FindPath("Villa/FriendInfo/Values/" + name)->GetComponent<engine::Slider>()->Value();
    }
    size_t FaceCount() const {
        size_t n = 0;
        // The list holds references that can be empty, and only those that still lead to a face
        // are counted. The true argument lets the board be found while it is hidden.
        for (const auto& ref : world->FindFirst<MyFriendsBoard>(true)->friends)
            if (ref.Get()) ++n;
        return n;
    }
};

TEST_F(FriendInfoTest, TheFriendshipIsWrittenToOneDecimalPlaceWithTiesToEven) {
    // 12.25 and 12.75 are exact in binary, so they are real ties: one goes down to the even 2, the
    // other up to the even 8. 0.35f is stored a little below 0.35 and so goes down to 0.3, not up
    // to the even 4. A whole result loses its decimal, as 99.96 does when it rounds to 100.
    const std::pair<float, const char*> rows[] = {{12.25f, "12.2"}, {12.75f, "12.8"}, {5, "5"}, {0, "0"}, {99.96f, "100"}, {0.35f, "0.3"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(FriendInfo::FriendshipText(value), text) << value;
}

TEST_F(FriendInfoTest, EachOpeningAddsFriendshipAndTheBarsAndNameFollowTheRecord) {
    auto rabbit = Met(FriendType::Rabbit);
    // The record is changed through the pointer before the villa loads, and the same pointer is
    // read after both rounds, so it has to stay valid across LoadVilla.
    rabbit->status.friendship = 12.0f;
    rabbit->status.courage = 40;
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Korean");
        SetEnglish(english);
        LoadVilla();
        ASSERT_TRUE(OpenProfile(FriendType::Rabbit));
        // A four-letter English name is written on two lines; the Korean name as it is.
        EXPECT_EQ(TextAt("Villa/FriendInfo/Name"), english ? "To\nto" : "토토");
        EXPECT_EQ(TextAt("Villa/FriendInfo/Values/CourageText"), "40");
        // A bar runs from 0 to 1 while the record runs to 100, so a courage of 40 fills 0.4 of it.
        EXPECT_FLOAT_EQ(SliderValue("CourageS"), 0.4f);
        EXPECT_EQ(world->FindPath("Villa/FriendInfo/FriendPos")->GetComponent<engine::Image>()->Sprite(), "img/friend/base/Rabbit");
        ASSERT_TRUE(Tap("Villa/FriendInfo/BtnClose"));
    }
    // Two openings at 0.1 each take 12.0 to 12.2. The sum is made in floats, hence the tolerance.
    // The text and bar below keep what the second opening wrote, though the profile is closed by
    // now.
    EXPECT_NEAR(rabbit->status.friendship, 12.2f, 1e-4);
    EXPECT_EQ(TextAt("Villa/FriendInfo/Values/FriendshipText"), "12.2");
    EXPECT_NEAR(SliderValue("Friendship"), 0.122f, 1e-4);
}

TEST_F(FriendInfoTest, QuestPagesTurnWithinTheOpenChapter) {
    struct Row {
        int story;
        const char* first;
        const char* second;
        const char* third;  // "" for a chapter of two quests
    };
    // Rabbit's quests, chapter by chapter; after the last chapter the profile keeps showing it.
    const Row rows[] = {{0, "Salon", "Sandwich", ""}, {1, "Tree", "Salon", "Sandwich"}, {4, "Tree", "Delivery", "Babysitter"}};
    for (const Row& row : rows) {
        SCOPED_TRACE("story " + std::to_string(row.story));
        SetChapter(FriendType::Rabbit, row.story, false);
        LoadVilla();
        ASSERT_TRUE(OpenProfile(FriendType::Rabbit));
        // An empty third name has the terminator as its first character, so it counts as two
        // pages.
        const int pages = row.third[0] ? 3 : 2;
        EXPECT_EQ(world->FindPath("Villa/FriendInfo/Quest/PagesQuest")->ChildCount(), pages);
        EXPECT_EQ(QuestShown(), std::string(row.first) + ";");
        ASSERT_TRUE(Tap("Villa/FriendInfo/Quest/NextQuest"));
        EXPECT_EQ(QuestShown(), std::string(row.second) + ";");
        ASSERT_TRUE(Tap("Villa/FriendInfo/Quest/NextQuest"));
        // In a chapter of two quests the second turn has already wrapped to the first page, so the
        // turn back below also checks wrapping the other way, from the first page to the last.
        EXPECT_EQ(QuestShown(), std::string(pages == 3 ? row.third : row.first) + ";") << "the last page turns to the first";
        ASSERT_TRUE(Tap("Villa/FriendInfo/Quest/PrevQuest"));
        EXPECT_EQ(QuestShown(), std::string(row.second) + ";");
        ASSERT_TRUE(Tap("Villa/FriendInfo/BtnClose"));
        // Closing has to clear the holder, or the next opening would add its pages to the old
        // ones.
        EXPECT_EQ(world->FindPath("Villa/FriendInfo/Quest/PagesQuest")->ChildCount(), 0);
    }
}

TEST_F(FriendInfoTest, TheQuestPageShowsTheQuestsIconTargetAndProgressInEitherLanguage) {
    auto dog = Met(FriendType::Dog);
    dog->story = 1;
    // The first index is the chapter and the second the quest within it. Two of five leaves the
    // quest unfinished, which is why the story button must stay hidden below.
    dog->quest[1][0]->done = 2;
    SetEnglish(true);
    LoadVilla();
    ASSERT_TRUE(OpenProfile(FriendType::Dog));
    engine::GameObject* page = world->FindPath("Villa/FriendInfo/Quest/PagesQuest")->Child(0);
    EXPECT_EQ(page->Find("Icon")->GetComponent<engine::Image>()->Sprite(), "img/villa/quest/Tree");
    EXPECT_EQ(page->Find("Target")->GetComponent<engine::Text>()->GetText(), "Converse 5times");
    EXPECT_EQ(page->Find("Progress")->GetComponent<engine::Text>()->GetText(), "Complete\n2times");
    EXPECT_EQ(TextAt("Villa/FriendInfo/Quest/StoryText"), "The Second Story");
    EXPECT_FALSE(Shown("Villa/FriendInfo/Quest/BtnStory"));
}

TEST_F(FriendInfoTest, UnlockingAChapterPaysItsBerriesAndOpensIt) {
    struct Row {
        int story;
        int berries;  // paid for unlocking
        bool replays[4];
    };
    SetEnglish(false);
    // The replay flags are those expected after the unlock: buttons 0 up to the chapter just
    // opened. Unlocking chapter 2 pays 200, the others 100.
    const Row rows[] = {{0, 100, {true, false, false, false}},
                        {1, 100, {true, true, false, false}},
                        {2, 200, {true, true, true, false}},
                        {3, 100, {true, true, true, true}}};
    for (const Row& row : rows) {
        SCOPED_TRACE("story " + std::to_string(row.story));
        SetChapter(FriendType::Rabbit, row.story, true);
        LoadVilla();
        EXPECT_EQ(TextAt("Villa/MyBerry/Num"), std::to_string(Berry())) << "the counter shows the wallet on arrival";
        ASSERT_TRUE(OpenProfile(FriendType::Rabbit));
        // The wallet carries over from row to row, so the payment is measured as a difference from
        // here.
        const int before = Berry();
        ASSERT_TRUE(Tap("Villa/FriendInfo/Quest/BtnStory"));
        // The record's story is the number of chapters unlocked, while the reader's story is an
        // index. Unlocking from 2 leaves the record at 3 and the reader on chapter 2.
        EXPECT_EQ(Met(FriendType::Rabbit)->story, row.story + 1);
        EXPECT_EQ(Berry(), before + row.berries);
        EXPECT_EQ(TextAt("Villa/MyBerry/Num"), std::to_string(Berry()));
        EXPECT_EQ(TextAt("Villa/MyBerry/Diff"), "+" + std::to_string(row.berries));
        ASSERT_TRUE(Shown(kStory));
        EXPECT_EQ(Story()->story, row.story) << "the chapter just unlocked";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown("Villa/FriendInfo/StoryBtn/" + std::to_string(i)), row.replays[i]) << i;
        // The next chapter's quests are not done yet, except after the last.
        EXPECT_EQ(Shown("Villa/FriendInfo/Quest/BtnStory"), row.story == 3);
    }
    // After the last chapter the button replays it and pays nothing.
    const int before = Berry();
    // The scene of the last row is still loaded, with the record at 4 and the reader open. The
    // reader is closed first to get back to the profile's button.
    ASSERT_TRUE(Tap("Villa/Story/BtnClose"));
    ASSERT_TRUE(Tap("Villa/FriendInfo/Quest/BtnStory"));
    EXPECT_EQ(Met(FriendType::Rabbit)->story, 4);
    EXPECT_EQ(Berry(), before);
    EXPECT_EQ(Story()->story, 3);
    EXPECT_EQ(TextAt("Villa/FriendInfo/Quest/StoryText"), "마지막 이야기");
}

TEST_F(FriendInfoTest, TheLastChapterCountsTowardTheNextStarLevel) {
    struct Row {
        int doneBefore;
        bool levelUp;
        const char* progress;  // the star display's progress afterwards
    };
    // The first level asks for three friends' stories.
    const Row rows[] = {{0, false, "1/3"}, {2, true, "3/6"}};
    // The count goes on across levels instead of starting again: the third story meets the first
    // level's 3, and the display then reads 3 of the next level's 6.
    for (const Row& row : rows) {
        SCOPED_TRACE("done before " + std::to_string(row.doneBefore));
        Star().StarSet(*Singleton<game::StarMng>::Instance().Get(game::StarType::Star0));
        // This comes after StarSet, so the count is the row's own whatever StarSet does to it.
        // Both rows share the one star record, so level and count are set afresh in each.
        Star().done = row.doneBefore;
        SetChapter(FriendType::Dog6, 3, true);
        LoadVilla();
        // Checked before the unlock so that the 8 faces expected later are known to come from the
        // new level and not from the load.
        ASSERT_EQ(FaceCount(), 5u);
        ASSERT_TRUE(OpenProfile(FriendType::Dog6));
        ASSERT_TRUE(Tap("Villa/FriendInfo/Quest/BtnStory"));
        EXPECT_EQ(Star().done, row.doneBefore + 1);
        EXPECT_EQ(Star().Level(), row.levelUp ? game::StarType::Star1 : game::StarType::Star0);
        EXPECT_EQ(Shown("Villa/StarUp"), row.levelUp);
        EXPECT_EQ(TextAt("Villa/StarShow/Info/Progress"), row.progress);
        EXPECT_EQ(world->FindPath("Villa/StarShow")->GetComponent<engine::Image>()->Sprite(),
                  row.levelUp ? "img/star/1" : "img/star/0");
        // A new level admits three more friends, shown dark until they are met.
        EXPECT_EQ(FaceCount(), row.levelUp ? 8u : 5u);
        // The star up notice goes at a touch, and closing the profile leaves it closed.
        if (row.levelUp) {
            // The story is closed before the notice is touched, as unlocking the chapter opened
            // the reader too.
            ASSERT_TRUE(Tap("Villa/Story/BtnClose"));
            Run(1);
            ASSERT_TRUE(Tap("Villa/StarUp"));
            EXPECT_FALSE(Shown("Villa/StarUp"));
        }
        // In the level up row the reader is closed already, so this tap may fail; what counts is
        // that no reader is left. In the other row this tap closes it.
        ASSERT_TRUE(Tap("Villa/Story/BtnClose") || !Shown(kStory));
        ASSERT_TRUE(Tap("Villa/FriendInfo/BtnClose"));
        EXPECT_FALSE(Shown(kProfile));
    }
}

TEST_F(FriendInfoTest, TheFirstProfileOpenedShowsItsHelpOnceAndClosingPutsItAway) {
    // With the flag off the help is due at the first profile. This is set before the villa loads,
    // and the row of checks below reads the flag back from the settings file.
    Singleton<game::SettingMng>::Instance().Value().villaTuto = false;
    LoadVilla();
    ASSERT_TRUE(OpenProfile(FriendType::Rabbit));
    EXPECT_TRUE(Shown("Villa/ProfileTuto"));
    // The file is read while the help is still up, so the flag must be saved on opening, not when
    // the help is put away.
    const auto saved = game::SaveLoadMng::LoadSetting();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->VillaTuto());
    EXPECT_FALSE(Tap("Villa/FriendInfo/BtnClose")) << "the help is in front of the profile";
    // Closed by the back key with the help still up, the profile takes it along.
    world->SetBackHeld(true);
    Run(kStep);
    world->SetBackHeld(false);
    // The back key that closed the profile also opened the map, which has to be closed before the
    // villa can be tapped.
    ASSERT_TRUE(Tap("Map/MapPanel/BtnClose"));
    EXPECT_FALSE(Shown(kProfile));
    EXPECT_FALSE(Shown("Villa/ProfileTuto"));
    // A tap fails when something lies in front of its target, so this one succeeding shows that no
    // part of the profile or its help still covers the villa.
    ASSERT_TRUE(Tap("Villa/BtnMap")) << "nothing of the profile is left over the villa";
    LoadVilla();
    ASSERT_TRUE(OpenProfile(FriendType::Dog));
    EXPECT_FALSE(Shown("Villa/ProfileTuto"));
}

}  // namespace
}  // namespace villa::test
