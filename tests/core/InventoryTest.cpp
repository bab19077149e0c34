/*
 * Checks how the inventory adds, takes and counts berries, tickets, items, materials and menus,
 * and that its changes reach the save file. What happens when too little is held depends on the
 * kind: berries are refused with false, tickets stop at zero, items are left as they are, and
 * materials and menus throw a RecordError. An entry whose last piece is taken disappears. Tests of
 * saving compare the file's bytes or read it back through Reloaded.
 */
#include "core/Inventory.h"

#include <gtest/gtest.h>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "content/MaterialMng.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/SaveLoadMng.h"

namespace game {
namespace {

class InventoryTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InitCatalogues();
    }
    static Inventory& Inv() { return Singleton<InventoryMng>::Instance().Value(); }
    // What a restart would find in the file.
    Inventory Reloaded() {
        // Same order as a start of the app: the catalogues are filled before Load. References
        // taken from Inv() earlier must not be used after this; the result itself is a copy.
        ResetManagers();
        InitCatalogues();
        Singleton<InventoryMng>::Instance().Load();
        return Inv();
    }
};

TEST_F(InventoryTest, SpendingBerriesNeedsEnoughHeld) {
    struct Row { int held, spend; bool ok; int left; };
    // Spending exactly what is held is allowed, and so is spending 0 with nothing held. A refused
    // amount leaves the count whole: 99 - 100 stays at 99.
    const Row rows[] = {{99, 100, false, 99}, {99, 99, true, 0}, {200, 1, true, 199}, {0, 0, true, 0}, {0, 1, false, 0}};
    for (const Row& r : rows) {
        Inv().berry = r.held;
        EXPECT_EQ(Inv().Sub(r.spend), r.ok) << r.held << " - " << r.spend;
        EXPECT_EQ(Inv().Berry(), r.left);
    }
}

TEST_F(InventoryTest, RefusedSpendingWritesNothing) {
    Inv().Add(50);
    // Bytes writes out waiting saves before it reads, so the second call would also show a save
    // that the refused Sub had only queued.
    const auto before = Bytes(SaveLoadMng::inventorySaveDir);
    EXPECT_FALSE(Inv().Sub(51));
    EXPECT_EQ(Bytes(SaveLoadMng::inventorySaveDir), before);
}

TEST_F(InventoryTest, UsingTicketsStopsAtZero) {
    struct Row { int held, use, left; };
    // Using more than is held is not refused: 5 out of 3 uses up the three and leaves 0.
    const Row rows[] = {{3, 5, 0}, {3, 3, 0}, {10, 4, 6}, {0, 1, 0}};
    for (const Row& r : rows) {
        Inv().ticket = r.held;
        Inv().UseTicket(r.use);
        EXPECT_EQ(Inv().Ticket(), r.left);
    }
}

TEST_F(InventoryTest, TakingItemsRemovesTheLastAndRefusesMoreThanHeld) {
    struct Row { int held, take, left; bool present; };
    // Taking all three removes the entry, so Get gives null. Taking 3 out of 2 takes none at all,
    // not the two that are there.
    const Row rows[] = {{3, 3, 0, false}, {2, 3, 2, true}, {5, 2, 3, true}};
    for (const Row& r : rows) {
        // Without this the two left over from the second row would be added to the five of the
        // third.
        Inv().items.Clear();
        Inv().Add(ItemType::cat20, r.held);
        Inv().Sub(ItemType::cat20, r.take);
        EXPECT_EQ(Inv().CountItem(ItemType::cat20), r.left);
        EXPECT_EQ(Inv().Get(ItemType::cat20) != nullptr, r.present);
    }
    Inv().Sub(ItemType::fox00, 1);  // not held: no entry appears, not even an empty or negative one
    EXPECT_EQ(Inv().Get(ItemType::fox00), nullptr);
    EXPECT_EQ(Inv().CountItem(ItemType::fox00), 0);
}

TEST_F(InventoryTest, AddingCreatesAnEntryFromTheCatalogue) {
    Inv().Add(MaterialType::Lemon, 5);
    ASSERT_TRUE(Inv().Get(MaterialType::Lemon));
    EXPECT_EQ(Inv().Get(MaterialType::Lemon)->cnt, 5);
    // Compares the pointers: the entry refers to the catalogue's own material and does not hold a
    // copy of it.
    EXPECT_EQ(Inv().Get(MaterialType::Lemon)->meta, Singleton<MaterialMng>::Instance().Get(MaterialType::Lemon));
    // Add without a number adds one, so the count goes 1 + 0 - 1 = 0. The entry stays at 0,
    // whereas Sub removes an entry that it empties.
    Inv().Add(ItemType::Dog);
    Inv().Add(ItemType::Dog, 0);
    Inv().Add(ItemType::Dog, -1);
    EXPECT_EQ(Inv().CountItem(ItemType::Dog), 0);
    EXPECT_TRUE(Inv().Get(ItemType::Dog));  // added amounts are taken as they come, also to 0
    Inv().Add(MenuType::Americano0);
    Inv().Add(MenuType::Americano0);
    EXPECT_EQ(Inv().Get(MenuType::Americano0)->cnt, 2);
    EXPECT_EQ(Inv().Get(MenuType::Americano0)->meta->price, 27);
}

TEST_F(InventoryTest, TakingMaterialsThatAreNotHeldFailsAndChangesNothing) {
    Inv().Add(MaterialType::Bean, 1);
    const auto before = Bytes(SaveLoadMng::inventorySaveDir);
    struct Row { MaterialType type; int take; std::string message; };
    // Too few held and none held end in the same error; its text begins with the material's name.
    const Row rows[] = {{MaterialType::Bean, 2, "Bean(이)가 없어요"}, {MaterialType::Grape, 1, "Grape(이)가 없어요"}};
    for (const Row& r : rows) {
        try {
            Inv().Sub(r.type, r.take);
            // Reached only if Sub did not throw. It marks the test as failed but lets the other
            // row run.
            ADD_FAILURE() << "no error for " << r.message;
        } catch (const RecordError& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
        }
    }
    EXPECT_EQ(Inv().CountMat(MaterialType::Bean), 1);
    EXPECT_EQ(Bytes(SaveLoadMng::inventorySaveDir), before);
    // This form of Sub takes the entry itself instead of its type. One out of one empties it, so
    // the entry goes.
    Inv().Sub(*Inv().Get(MaterialType::Bean), 1);
    EXPECT_EQ(Inv().Get(MaterialType::Bean), nullptr);
}

TEST_F(InventoryTest, TakingABasketMenuThatIsNotThereFails) {
    try {
        // Menus are taken one per call, without a number, and a missing one is an error where a
        // missing item is passed over.
        Inv().Sub(MenuType::LemonAde2);
        ADD_FAILURE() << "no error";
    } catch (const RecordError& e) {
        EXPECT_EQ(std::string(e.what()), "바구니에LemonAde2(이)가 없어요");
    }
    Inv().Add(MenuType::LemonAde2);
    Inv().Add(MenuType::LemonAde2);
    Inv().Sub(MenuType::LemonAde2);
    EXPECT_EQ(Inv().Get(MenuType::LemonAde2)->cnt, 1);
    Inv().Sub(MenuType::LemonAde2);
    EXPECT_EQ(Inv().Get(MenuType::LemonAde2), nullptr);
}

TEST_F(InventoryTest, CountItemOfAFriendCountsOnlyFriendItems) {
    // Held in another entry than the friend item Dog, so these four must not show up in the
    // friend's count.
    Inv().Add(ItemType::dog00, 4);  // a stat item of Dog
    EXPECT_EQ(Inv().CountItem(FriendType::Dog), 0);
    Inv().Add(ItemType::Dog, 2);
    EXPECT_EQ(Inv().CountItem(FriendType::Dog), 2);
    EXPECT_EQ(Inv().CountItem(FriendType::Cat), 0);
}

TEST_F(InventoryTest, EveryChangeIsInTheFileWhenItReturns) {
    // With no file yet, Load gives the starting stock that the numbers below build on: 10 beans -
    // 4 = 6, 10 tickets + 2 = 12, and 200 berries - 50 = 150.
    Singleton<InventoryMng>::Instance().Load();
    Inv().Add(ItemType::fox03, 3);
    Inv().Add(MaterialType::Ade, 7);
    Inv().Sub(MaterialType::Bean, 4);
    Inv().Add(MenuType::Tiramisu1);
    Inv().AddTicket(2);
    EXPECT_TRUE(Inv().Sub(50));
    const Inventory after = Reloaded();
    EXPECT_EQ(after.CountItem(ItemType::fox03), 3);
    EXPECT_EQ(after.CountMat(MaterialType::Ade), 7);
    EXPECT_EQ(after.CountMat(MaterialType::Bean), 6);
    EXPECT_EQ(after.Get(MenuType::Tiramisu1)->cnt, 1);
    EXPECT_EQ(after.Ticket(), 12);
    EXPECT_EQ(after.Berry(), 150);
}

TEST_F(InventoryTest, ForEachVisitsEntriesInTheirOrder) {
    // The order is that of the first adding, not of the enum, where the friend item Bear comes
    // before the stat item bear00.
    Inv().Add(ItemType::Rabbit, 1);
    Inv().Add(ItemType::bear00, 1);
    Inv().Add(ItemType::Bear, 1);
    std::vector<ItemType> seen;
    Inv().ForEach([&](ItemType t, const ItemInfo&) { seen.push_back(t); });
    EXPECT_EQ(seen, (std::vector<ItemType>{ItemType::Rabbit, ItemType::bear00, ItemType::Bear}));
}

}  // namespace
}  // namespace game
