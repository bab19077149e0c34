/*
 * Checks the roster of met friends and the earnings of the barista while the cafe is closed. The
 * fixture fills the catalogues but loads no record, so a test that depends on the save file calls
 * Load itself. Roster and catalogue share friend objects until a restart, and several tests use
 * that by changing a friend on one side and reading it on the other. The earnings tests set stock,
 * barista and closing time first, then ask for the berries and look at what was taken from the
 * inventory.
 */
#include "core/MyFrd.h"

#include <gtest/gtest.h>

#include <set>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "content/EmployeeMng.h"
#include "core/EmployeeDataMng.h"
#include "core/FriendMng.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/MyFrdMng.h"
#include "core/SaveLoadMng.h"
#include "core/StoreMng.h"
#include "engine/Clock.h"

namespace game {
namespace {

using engine::Clock;
using engine::TimeSpan;

class RosterBaristaTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InitCatalogues();
    }
    static MyFrd& Roster() { return Singleton<MyFrdMng>::Instance().Value(); }
    static Inventory& Inv() { return Singleton<InventoryMng>::Instance().Value(); }
    static EmployeeData& Employee() { return Singleton<EmployeeDataMng>::Instance().Value(); }
    static std::shared_ptr<Friend> Catalogue(FriendType f) { return Singleton<FriendMng>::Instance().Get(f); }
};

TEST_F(RosterBaristaTest, AMetFriendIsTheCatalogueFriendUntilTheNextStart) {
    Singleton<MyFrdMng>::Instance().Load();
    Roster().Add(Catalogue(FriendType::Cat));
    EXPECT_EQ(Roster().Get(FriendType::Cat), Catalogue(FriendType::Cat));
    // The change goes through the roster's pointer and shows in the catalogue, 85 + 10 = 95,
    // because both hold one object.
    Roster().Get(FriendType::Cat)->AddHappiness(10);
    EXPECT_EQ(Catalogue(FriendType::Cat)->status.happiness, 95);

    // After the restart the roster's friend is built from the file and keeps 95, while the
    // catalogue starts again at 85. The catalogues are filled before the roster is loaded, as in
    // SetUp.
    ResetManagers();
    InitCatalogues();
    Singleton<MyFrdMng>::Instance().Load();
    ASSERT_TRUE(Roster().Has(FriendType::Cat));
    EXPECT_NE(Roster().Get(FriendType::Cat), Catalogue(FriendType::Cat));
    EXPECT_EQ(Roster().Get(FriendType::Cat)->status.happiness, 95);
    EXPECT_EQ(Catalogue(FriendType::Cat)->status.happiness, 85);
}

TEST_F(RosterBaristaTest, AddingAFriendAlreadyMetWritesNothing) {
    Singleton<MyFrdMng>::Instance().Load();
    Roster().Add(Catalogue(FriendType::Cat));
    const auto before = Bytes(SaveLoadMng::myfrdSaveDir);
    // A copy has another address, so the pointer check below proves that the first object stays in
    // the roster and is not replaced by an equal one.
    Roster().Add(std::make_shared<Friend>(*Catalogue(FriendType::Cat)));
    EXPECT_EQ(Bytes(SaveLoadMng::myfrdSaveDir), before);
    EXPECT_EQ(Roster().Get(FriendType::Cat), Catalogue(FriendType::Cat));
    EXPECT_EQ(Roster().Count(), 1);
}

TEST_F(RosterBaristaTest, LookupsOnAnEmptyOrMissingEntryGiveNothing) {
    EXPECT_FALSE(Roster().GetTypeByRandom());
    EXPECT_EQ(Roster().Get(std::nullopt), nullptr);
    EXPECT_EQ(Roster().Get(FriendType::Lion), nullptr);
    Roster().Add(Catalogue(FriendType::Lion));
    Roster().Add(Catalogue(FriendType::Fox));
    std::set<FriendType> drawn;
    // The optional can be dereferenced because the roster now holds two friends. A hundred draws
    // make it practically certain that both turn up.
    for (int i = 0; i < 100; ++i) drawn.insert(*Roster().GetTypeByRandom());
    EXPECT_EQ(drawn, (std::set<FriendType>{FriendType::Lion, FriendType::Fox}));
    Roster().Remove(FriendType::Lion);
    EXPECT_FALSE(Roster().Has(FriendType::Lion));
}

TEST_F(RosterBaristaTest, GivingAnItemRaisesValuesUpToOneHundred) {
    Roster().Add(Catalogue(FriendType::Dog));
    // Set through the catalogue, this reaches the roster too, since Add kept the same object.
    // Starting at 98, the gift takes happiness to 100 and no further.
    Catalogue(FriendType::Dog)->status.happiness = 98;
    const ItemInfo dogItem{Singleton<ItemMng>::Instance().Get(ItemType::Dog), 1};
    Roster().GiveItem(FriendType::Dog, dogItem);
    EXPECT_EQ(Roster().Get(FriendType::Dog)->status, Status(6, 21, 21, 6, 100, 0));
    try {
        Roster().GiveItem(FriendType::Panda, dogItem);
        ADD_FAILURE() << "no error";
    } catch (const RecordError& e) {
        EXPECT_EQ(std::string(e.what()), "you don't have char Panda");
    }
}

// Earnings of the barista while the cafe was closed.
TEST_F(RosterBaristaTest, BaristaEarningsByLevelTimeAndStock) {
    struct Row {
        EmployeeType barista;
        double minutesAway;
        int bean, water;
        int earned, beanLeft, waterLeft;
    };
    // Each portion takes one bean and one water and brings 27 berries: A in 150 minutes makes two,
    // 2 * 27 = 54, and D is stopped by its five beans at 5 * 27 = 135. In 59 minutes B finishes
    // one portion but A none. C after 45 minutes gives -1 and leaves the stock alone, which is not
    // the same answer as the 0 after 20.
    const Row rows[] = {
        {EmployeeType::A, 150, 10, 10, 54, 8, 8},
        {EmployeeType::D, 180, 5, 20, 135, 0, 15},
        {EmployeeType::B, 120, 10, 0, 0, 10, 0},
        {EmployeeType::C, 45, 10, 10, -1, 10, 10},
        {EmployeeType::C, 20, 10, 10, 0, 10, 10},
        {EmployeeType::A, -120, 10, 10, 0, 10, 10},
        {EmployeeType::B, 59, 10, 10, 27, 9, 9},
        {EmployeeType::A, 59, 10, 10, 0, 10, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(Name(r.barista)) + " " + std::to_string(r.minutesAway) + " min");
        // The inventory is shared by the rows and GetBerry takes from it, so it is emptied before
        // each one.
        Inv().materials.Clear();
        if (r.bean) Inv().Add(MaterialType::Bean, r.bean);
        if (r.water) Inv().Add(MaterialType::Water, r.water);
        Employee().ChangeBarista(Singleton<EmployeeMng>::Instance().GetEmployeeInfo(r.barista));
        // A negative time away puts the closing after the present: -120 means closed at 12 while
        // the clock stands at 10, and nothing is earned.
        Employee().ChangeCafeCloseTime(At(10).AddMinutes(-r.minutesAway));
        EXPECT_EQ(Employee().GetBerry(), r.earned);
        EXPECT_EQ(Inv().CountMat(MaterialType::Bean), r.beanLeft);
        EXPECT_EQ(Inv().CountMat(MaterialType::Water), r.waterLeft);
        // A material used up loses its entry; it does not stay with a count of zero.
        EXPECT_EQ(Inv().Get(MaterialType::Bean) != nullptr, r.beanLeft > 0);
    }
}

TEST_F(RosterBaristaTest, NoBaristaMeansBaristaAAndNothingEarned) {
    // Nine hours have passed since this closing time, so the zero comes from the absent barista
    // and not from a short absence.
    Employee().cafeCloseTime = At(1);
    EXPECT_EQ(Employee().GetBerry(), 0);
    EXPECT_EQ(Employee().LastBarista(), Singleton<EmployeeMng>::Instance().GetEmployeeInfo(EmployeeType::A));
}

TEST_F(RosterBaristaTest, FirstStartBaristaIsTheStoresAClosedNow) {
    // The store is loaded first because the first barista is expected to be the store's own entry,
    // not the one in the employee catalogue.
    Singleton<StoreMng>::Instance().Load();
    Singleton<EmployeeDataMng>::Instance().Load();
    EXPECT_EQ(Employee().LastBarista(), Singleton<StoreMng>::Instance().Value().Get(EmployeeType::A));
    EXPECT_EQ(Employee().CafeCloseTime(), At(10));
    EXPECT_TRUE(std::filesystem::exists(FileOf(SaveLoadMng::employeeSaveDir)));
}

}  // namespace
}  // namespace game
