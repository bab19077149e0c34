/*
 * Checks the item catalogue and its random draws. The catalogue keeps one list of everything, with
 * the quest item first, and two lists that share its entries: friend items and stat items. The
 * draws depend on state kept elsewhere: RandomStatItem without an argument looks at the friends
 * met, and RandomCharItem compares the friends of the player's star level with that roster. The
 * tests set the roster through Meet and leave the star at its first level.
 */
#include "core/ItemMng.h"

#include <gtest/gtest.h>

#include <set>

#include "base/Singleton.h"
#include "core/FriendMng.h"
#include "core/GameTest.h"
#include "core/MyFrdMng.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"

namespace game {
namespace {

class ItemMngTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InitCatalogues();
    }
    static ItemMng& Items() { return Singleton<ItemMng>::Instance(); }
    // Adds to the roster without clearing or saving it, so a second call in the same test adds to
    // the friends of the first.
    static void Meet(std::initializer_list<FriendType> friends) {
        for (FriendType f : friends) Singleton<MyFrdMng>::Instance().Value().Add(Singleton<FriendMng>::Instance().Get(f));
    }
};

TEST_F(ItemMngTest, ListsHoldEveryItemInOrder) {
    // 181 is one quest item, 30 friend items and 150 stat items.
    ASSERT_EQ(Items().Value().size(), 181u);
    ASSERT_EQ(Items().CharItems().size(), 30u);
    ASSERT_EQ(Items().StatItems().size(), 150u);
    EXPECT_EQ(Items().Value().front()->type, ItemType::quest);
    for (int i = 0; i < 30; ++i) {
        const auto& item = Items().CharItems()[static_cast<std::size_t>(i)];
        EXPECT_EQ(static_cast<int>(item->type), i);
        EXPECT_EQ(static_cast<int>(item->friend_), i);
        EXPECT_EQ(item->option, ItemOption::friend_);
        EXPECT_EQ(item->status, Status(1, 1, 1, 1, 5, 0));
        // The quest item takes place 0, so friend item i is at i + 1. It has to be the same object
        // in both lists, not an equal copy.
        EXPECT_EQ(Items().Value()[static_cast<std::size_t>(i + 1)], item);
    }
    for (int i = 0; i < 150; ++i) {
        const auto& item = Items().StatItems()[static_cast<std::size_t>(i)];
        EXPECT_EQ(static_cast<int>(item->type), 31 + i);
        // Five stat items in a row belong to one friend: i = 7 is item 38 and belongs to friend 7
        // / 5 = 1.
        EXPECT_EQ(static_cast<int>(item->friend_), i / 5) << Name(item->type);
        EXPECT_EQ(item->option, ItemOption::stat);
        EXPECT_EQ(item->count, 1);
        EXPECT_EQ(item->status.happiness, 0);
        EXPECT_EQ(item->status.friendship, 0);
    }
}

TEST_F(ItemMngTest, StatItemsAddTheirOwnAmounts) {
    struct Row { ItemType type; int cur, cou, con, conf; };
    // The four numbers are curiosity, courage, consider and confidence. They differ between items
    // of one friend: bear00 adds 1 to each of the last two, bear02 adds 1 to curiosity and 2 to
    // confidence.
    const Row rows[] = {
        {ItemType::bear00, 0, 0, 1, 1},     {ItemType::bear02, 1, 0, 0, 2},  {ItemType::cat03, 2, 1, 0, 0},
        {ItemType::cat21, 2, 0, 1, 0},      {ItemType::dog60, 1, 2, 0, 0},   {ItemType::meerkats04, 0, 1, 0, 1},
        {ItemType::quark04, 0, 1, 0, 1},    {ItemType::rabbit23, 2, 0, 1, 0}, {ItemType::squirrel01, 0, 1, 0, 2},
        {ItemType::desertfox02, 1, 2, 0, 0}, {ItemType::lion01, 2, 0, 0, 1},
    };
    for (const Row& r : rows) {
        const auto item = Items().Get(r.type);
        ASSERT_TRUE(item) << Name(r.type);
        EXPECT_EQ(item->status, Status(r.cur, r.cou, r.con, r.conf, 0, 0)) << Name(r.type);
    }
}

TEST_F(ItemMngTest, QuestItemAndFriendItemLookups) {
    const auto quest = Items().Get(ItemType::quest);
    EXPECT_EQ(quest->option, ItemOption::pay);
    // The quest item names Bear as its friend without being one of Bear's items, so code that
    // sorts items must look at the option as well as the friend.
    EXPECT_EQ(quest->friend_, FriendType::Bear);
    EXPECT_EQ(quest->status, Status(0, 0, 0, 0, 0, 0));
    const auto dog = Items().Get(ItemType::Dog);
    EXPECT_EQ(dog->option, ItemOption::friend_);
    EXPECT_EQ(dog->status.happiness, 5);
    // One past the last item, 180: the lookup gives null.
    EXPECT_EQ(Items().Get(static_cast<ItemType>(181)), nullptr);
}

TEST_F(ItemMngTest, RandomStatItemOfAFriendIsOneOfItsFive) {
    std::set<ItemType> seen;
    // Enough draws to see each of the five; the equal sets also show that no other friend's item
    // is drawn.
    for (int i = 0; i < 200; ++i) seen.insert(Items().RandomStatItem(FriendType::Cat2)->type);
    EXPECT_EQ(seen, (std::set<ItemType>{ItemType::cat20, ItemType::cat21, ItemType::cat22, ItemType::cat23, ItemType::cat24}));
}

TEST_F(ItemMngTest, RandomStatItemWithNoFriendMetIsBears) {
    // With an empty roster the draw falls back to Bear. Once Fox is met the fallback is over, and
    // only Fox's items can come.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Items().RandomStatItem()->friend_, FriendType::Bear);
    Meet({FriendType::Fox});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Items().RandomStatItem()->friend_, FriendType::Fox);
}

TEST_F(ItemMngTest, RandomCharItemPrefersAFriendNotMetYet) {
    using F = FriendType;
    // Star0 has five friends, and four of them are met here. Dog6 is the only one left, so each
    // draw must give it.
    Meet({F::Rabbit, F::Dog, F::Deer, F::Lesser});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Items().RandomCharItem()->type, ItemType::Dog6);
}

TEST_F(ItemMngTest, RandomCharItemWithTheWholeLevelMetIsAnyOfIt) {
    using F = FriendType;
    Meet({F::Rabbit, F::Dog, F::Deer, F::Lesser, F::Dog6});
    std::set<ItemType> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Items().RandomCharItem()->type);
    EXPECT_EQ(seen, (std::set<ItemType>{ItemType::Rabbit, ItemType::Dog, ItemType::Deer, ItemType::Lesser, ItemType::Dog6}));
}

TEST_F(ItemMngTest, RandomCharItemEndsWhenTheRosterHoldsFriendsOfOtherLevels) {
    // Every Star0 friend met and one more from a later level: the roster count differs from the level's.
    using F = FriendType;
    // Six are met against five in the level, so comparing the counts would not show that the level
    // is complete. The draw has to notice that nobody is left to meet, and must not offer Bear,
    // who is outside Star0.
    Meet({F::Rabbit, F::Dog, F::Deer, F::Lesser, F::Dog6, F::Bear});
    std::set<ItemType> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Items().RandomCharItem()->type);
    EXPECT_EQ(seen, (std::set<ItemType>{ItemType::Rabbit, ItemType::Dog, ItemType::Deer, ItemType::Lesser, ItemType::Dog6}));
}

}  // namespace
}  // namespace game
