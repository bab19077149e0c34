/*
 * Checks the part-time job record: when a job counts as done, which friend holds a slot, what
 * bonus a status earns, and what reaches the save file. The fixture loads the record through its
 * manager before each test, and the tests then reach the same object through the singleton. A time
 * test fixes the clock, starts a job and moves the clock before it asks, in that order, because
 * the start is taken from the clock. The last test drops the managers and loads again, so its
 * values come from the file.
 */
#include "core/ParttimeData.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "core/FriendMng.h"
#include "core/GameTest.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SaveLoadMng.h"
#include "engine/Clock.h"

namespace game {
namespace {

using engine::Clock;
using engine::TimeSpan;

class ParttimeDataTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InitCatalogues();
        Singleton<ParttimeDataMng>::Instance().Load();
    }
    static ParttimeData& Jobs() { return Singleton<ParttimeDataMng>::Instance().Value(); }
};

TEST_F(ParttimeDataTest, ANewRecordIsNotWrittenUntilItsFirstChange) {
    EXPECT_FALSE(std::filesystem::exists(FileOf(SaveLoadMng::parttimeSaveDir)));
    EXPECT_EQ(Jobs().SalonFrd(), nullptr);
    Jobs().ChangeSalonTime();
    EXPECT_TRUE(std::filesystem::exists(FileOf(SaveLoadMng::parttimeSaveDir)));
}

TEST_F(ParttimeDataTest, AJobIsDoneStrictlyAfterItsHour) {
    struct Row { Parttime job; double minutes; bool done; double remainMinutes; };
    // A job lasts 60 minutes, and the remaining time is 60 less the minutes passed: 30 leaves 30,
    // -30 leaves 90, 60.5 leaves -0.5. At exactly 60 nothing remains, yet the job is not done.
    const Row rows[] = {
        {Parttime::Babysitter, 60, false, 0},  {Parttime::Babysitter, 60.5, true, -0.5},
        {Parttime::Sandwich, 30, false, 30},   {Parttime::Delivery, -30, false, 90},
        {Parttime::Salon, 61, true, -1},
    };
    for (const Row& r : rows) {
        Clock::SetFixed(At(10));
        Jobs().ChangeTime(r.job);
        Clock::SetFixed(At(10).AddMinutes(r.minutes));
        EXPECT_EQ(Jobs().Done(r.job), r.done) << Name(r.job) << " " << r.minutes;
        EXPECT_EQ(Jobs().Remain(r.job), TimeSpan::FromMinutes(r.remainMinutes));
    }
    Clock::SetFixed(At(10));
    Jobs().ChangeBabysitterTime();
    Clock::SetFixed(At(11));
    EXPECT_FALSE(Jobs().BabysitterDone());
}

TEST_F(ParttimeDataTest, FinishingAtOnceLeavesMinusOneHourOneMinute) {
    Jobs().ChangeDeliveryTime();
    Jobs().DeliveryTimeToDone();
    EXPECT_TRUE(Jobs().DeliveryDone());
    // For a 60 minute job this equals a start 121 minutes ago, since 60 - 121 = -61.
    EXPECT_EQ(Jobs().DeliveryRemain(), -TimeSpan::FromMinutes(61));
    EXPECT_EQ(Jobs().SandwichTime(), engine::DateTime::MinValue());
}

TEST_F(ParttimeDataTest, ASlotResolvesOnlyToARosterFriend) {
    Jobs().ChangeSandwichFrd(FriendType::Goat);
    EXPECT_EQ(Jobs().SandwichFrd(), nullptr);  // not met: the job counts as free
    Singleton<MyFrdMng>::Instance().Value().Add(Singleton<FriendMng>::Instance().Get(FriendType::Goat));
    // The slot is not set again after the friend joins: it keeps the type and looks the friend up
    // on each call.
    ASSERT_NE(Jobs().SandwichFrd(), nullptr);
    EXPECT_EQ(Jobs().SandwichFrd()->type, FriendType::Goat);
    Jobs().ChangeSandwichFrd(std::nullopt);
    EXPECT_EQ(Jobs().SandwichFrd(), nullptr);
    EXPECT_FALSE(Jobs().sandwichFrd);
}

TEST_F(ParttimeDataTest, CollectionBonusByStatusBand) {
    // The bonus steps up at 40, 60, 80 and 90; a negative status falls in the lowest band.
    const int rows[][2] = {{0, 0},   {39, 0},  {40, 5},  {59, 5},  {60, 10}, {79, 10},
                           {80, 15}, {89, 15}, {90, 20}, {100, 20}, {-3, 0}};
    for (const auto& r : rows) EXPECT_EQ(ParttimeData::ParttimeCost(r[0]), r[1]) << r[0];
}

TEST_F(ParttimeDataTest, ChangesAreKeptAcrossARestart) {
    Jobs().ChangeSalonFrd(FriendType::Cat);
    Jobs().ChangeSalonTime();
    ResetManagers();
    Singleton<ParttimeDataMng>::Instance().Load();
    EXPECT_EQ(Jobs().salonFrd, FriendType::Cat);
    EXPECT_EQ(Jobs().SalonTime(), At(10));
    EXPECT_EQ(Jobs().babysitterTime, engine::DateTime::MinValue());
}

}  // namespace
}  // namespace game
