// The item board under a profile, pressed as a player does: which items a friend is offered, what a
// status item adds (never past 100), the count left on its cell, and the quest ticket, which finishes the
// open chapter's quests once and is kept when there is nothing for it to finish.

#include "villa/MyItemBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/SaveLoadMng.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/ItemUI.h"
#include "villa/FriendInfo.h"
#include "villa/VillaSceneTest.h"

namespace villa::test {
namespace {

using game::FriendType;
using game::ItemType;
using game::Singleton;

// Listed and Held look at two sides of a gift, the cells on the board and the count in the
// inventory, which have to agree after each one.
class MyItemBoardTest : public VillaSceneTest {
protected:
    // The items on the board, on every page.
    std::set<ItemType> Listed() const {
        // A set ignores the order of the cells and the page they are on. It also hides an item
        // listed twice, so a check against it proves which items are offered, not how many cells
        // there are.
        std::set<ItemType> out;
        for (const auto& ref : Items()->items)
            if (ui::ItemUI* cell = ref.Get()) out.insert(cell->info.meta->type);
        return out;
    }
    static int Held(ItemType t) { return Singleton<game::InventoryMng>::Instance().Value().CountItem(t); }
    static constexpr const char* kOption = "Villa/Option";
};

TEST_F(MyItemBoardTest, AFriendIsOfferedStatusItemsAndTicketsButOnlyItsOwnFriendItems) {
    Give(ItemType::quest, 1);
    Give(ItemType::rabbit00, 1);
    Give(ItemType::dog03, 1);
    Give(ItemType::Rabbit, 2);
    Give(ItemType::Dog, 2);
    Give(ItemType::Bear, 4);
    LoadVilla();
    struct Row {
        FriendType open;
        std::set<ItemType> listed;
    };
    // The lower case items are offered to everyone, even rabbit00 to the dog, while Rabbit and Dog
    // go only to the friend of that name. Bear is held but belongs to none of the three, so no row
    // lists it.
    const Row rows[] = {
        {FriendType::Rabbit, {ItemType::quest, ItemType::rabbit00, ItemType::dog03, ItemType::Rabbit}},
        {FriendType::Dog, {ItemType::quest, ItemType::rabbit00, ItemType::dog03, ItemType::Dog}},
        {FriendType::Deer, {ItemType::quest, ItemType::rabbit00, ItemType::dog03}},
    };
    // The villa is loaded once for all rows, so each opening must build the list anew for its
    // friend and leave nothing of the one before.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(game::Name(row.open)));
        ASSERT_TRUE(OpenProfile(row.open));
        EXPECT_EQ(Listed(), row.listed);
        EXPECT_FALSE(Shown("Villa/ItemBoard/NotingInBag"));
        ASSERT_TRUE(Tap("Villa/FriendInfo/BtnClose"));
        EXPECT_FALSE(Shown("Villa/ItemBoard"));
    }
}

TEST_F(MyItemBoardTest, WithNothingToGiveTheBoardSaysSoAndBuildsNoPage) {
    Give(ItemType::Dog, 3);  // another friend's item only
    LoadVilla();
    ASSERT_TRUE(OpenProfile(FriendType::Rabbit));
    EXPECT_TRUE(Shown("Villa/ItemBoard/NotingInBag"));
    // Holding items is not enough for a page: three are in the inventory, but none can be given to
    // this friend.
    EXPECT_EQ(Items()->PageCount(), 0);
}

TEST_F(MyItemBoardTest, AStatusItemAddsItsValuesHeldAt100AndItsCellCountsDown) {
    const ItemType item = ItemType::rabbit01;
    const auto meta = Singleton<game::ItemMng>::Instance().Get(item);
    ASSERT_TRUE(meta);
    const game::Status add = meta->status;
    // From 99 an item adding 1 lands on 100 with or without the cap. One adding 2 would reach 101,
    // so only then does the test prove anything about the limit.
    ASSERT_GE(std::max({add.curiosity, add.courage, add.consider, add.confidence}), 2) << "the cap needs an item adding 2";
    auto rabbit = Met(FriendType::Rabbit);
    rabbit->status.curiosity = rabbit->status.courage = rabbit->status.consider = rabbit->status.confidence = 99;
    rabbit->status.happiness = 50;
    // Two are given so that the first gift leaves a cell to count down and the second empties it,
    // which take different paths.
    Give(item, 2);
    LoadVilla();
    ASSERT_TRUE(OpenProfile(FriendType::Rabbit));
    ASSERT_TRUE(TapItem(item));
    ASSERT_TRUE(Shown(kOption));
    // The popup has two faces: a status item shows the values it adds, and the quest ticket shows
    // a text instead.
    EXPECT_FALSE(Shown("Villa/Option/Func"));
    EXPECT_EQ(TextAt("Villa/Option/Status/CourageText"), "+" + std::to_string(add.courage));
    EXPECT_EQ(TextAt("Villa/Option/Status/ConfidenceText"), "+" + std::to_string(add.confidence));
    EXPECT_EQ(TextAt("Villa/Option/Status/HappinessText"), "+" + std::to_string(add.happiness));

    ASSERT_TRUE(Tap("Villa/Option/BtnGive"));
    // Works out the expected value from 99: an item adding 0 leaves 99, and one adding 3 gives
    // 100.
    const auto capped = [](int v) { return std::min(100, 99 + v); };
    EXPECT_EQ(rabbit->status.curiosity, capped(add.curiosity));
    EXPECT_EQ(rabbit->status.courage, capped(add.courage));
    EXPECT_EQ(rabbit->status.consider, capped(add.consider));
    EXPECT_EQ(rabbit->status.confidence, capped(add.confidence));
    EXPECT_EQ(Held(item), 1);
    // The popup stays for another gift; the cell and the profile show the new numbers.
    EXPECT_TRUE(Shown(kOption));
    EXPECT_EQ(TextAt("Villa/FriendInfo/Values/CourageText"), std::to_string(rabbit->status.courage));
    // Without this flag the loop would pass unnoticed if the board had no cell for the item.
    bool counted = false;
    for (const auto& ref : Items()->items)
        if (ui::ItemUI* cell = ref.Get(); cell && cell->info.meta->type == item) {
            counted = true;
            EXPECT_EQ(cell->Object().Find("count")->GetComponent<engine::Text>()->GetText(), "1");
        }
    EXPECT_TRUE(counted);
    // Written: the roster file reads back with the new values.
    const auto saved = game::SaveLoadMng::LoadMyFrd();
    // A missing file or friend stops the test here, before the line below reads through the
    // result.
    ASSERT_TRUE(saved && saved->Get(FriendType::Rabbit));
    EXPECT_EQ(saved->Get(FriendType::Rabbit)->status, rabbit->status);

    // The last one: the board is built again without it and the popup closes.
    ASSERT_TRUE(Tap("Villa/Option/BtnGive"));
    EXPECT_EQ(Held(item), 0);
    EXPECT_FALSE(Shown(kOption));
    EXPECT_EQ(Listed().count(item), 0u);
    EXPECT_TRUE(Shown("Villa/ItemBoard/NotingInBag"));
    // The second gift started from values at or near the cap, so this catches one that adds to a
    // full 100.
    for (int v : {rabbit->status.curiosity, rabbit->status.courage, rabbit->status.consider, rabbit->status.confidence})
        EXPECT_LE(v, 100);
}

TEST_F(MyItemBoardTest, TheQuestTicketFinishesTheOpenChapterOnceAndIsKeptWhenThereIsNothingToFinish) {
    struct Row {
        int story;
        bool questsDone;
        bool english;
        bool used;
        const char* says;
    };
    // The first three rows have a quest left, so the ticket is used and its text names the chapter
    // it opens the way to and the one it finishes: story 0 gives "second" and "First". The last
    // chapter has none after it, so story 3 speaks of completing all. The other rows are refusals,
    // with one text for a finished chapter not yet claimed and one for story 4, where no chapter
    // is left.
    const Row rows[] = {
        {2, false, false, true, "마지막 이야기로\n갈 수 있도록\n세 번째 이야기\n퀘스트 모두 완료\n\n완료버튼 꼭 누르기!"},
        {0, false, true, true, "To get to the second story\nThe First Story\nAll Quest Complete\n\nPress the complete button!"},
        {3, false, true, true, "To complete all story\nThe Last Story\nAll Quest Complete\n\nPress the complete button!"},
        {1, true, true, false, "You have to click complete btn first!"},
        {1, true, false, false, "완료된 이야기를 먼저 들어주세요!"},
        {4, true, true, false, "Already finshed all quests!"},
        {4, true, false, false, "이미 모든 퀘스트를 완료했어요!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("story " + std::to_string(row.story) + (row.questsDone ? ", quests done" : ", one quest left") +
                     (row.english ? ", English" : ", Korean"));
        SetEnglish(row.english);
        SetChapter(FriendType::Dog, row.story, row.questsDone);
        Give(ItemType::quest, 1);
        // Read back instead of taken as 1, so the check after the gift holds whatever tickets
        // earlier rows left in the inventory.
        const int tickets = Held(ItemType::quest);
        LoadVilla();
        ASSERT_TRUE(OpenProfile(FriendType::Dog));
        EXPECT_EQ(Shown("Villa/FriendInfo/Quest/BtnStory"), row.questsDone);
        ASSERT_TRUE(TapItem(ItemType::quest));
        EXPECT_TRUE(Shown("Villa/Option/Func"));
        EXPECT_FALSE(Shown("Villa/Option/Status"));
        EXPECT_EQ(TextAt("Villa/Option/Func"), row.says);
        const auto dog = Met(FriendType::Dog);
        // Taken once the profile is open, so the friendship from that opening is already in it.
        // Only the reopening after a used ticket can add the 0.1 expected at the end.
        const float friendship = dog->status.friendship;
        ASSERT_TRUE(Tap("Villa/Option/BtnGive"));
        EXPECT_EQ(Held(ItemType::quest), row.used ? tickets - 1 : tickets);
        // Holds in every row: a used ticket has just finished the quests, and a refused one found
        // them finished. At story 4 the row is that of the last chapter.
        EXPECT_EQ(FriendInfo::RowComplete(*dog, FriendInfo::QuestRow(*dog)), true);
        EXPECT_EQ(dog->story, row.story) << "a ticket finishes quests, it opens no chapter";
        EXPECT_TRUE(Shown("Villa/FriendInfo/Quest/BtnStory"));
        EXPECT_EQ(Shown("Villa/Option"), !row.used);
        // Using it reopens the profile, which counts as a visit.
        EXPECT_FLOAT_EQ(dog->status.friendship, row.used ? friendship + 0.1f : friendship);
    }
}

}  // namespace
}  // namespace villa::test
