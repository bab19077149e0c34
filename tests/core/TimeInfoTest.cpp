/*
 * Each test sets the game clock to a chosen moment, starts or places a wait on the TimeInfo held
 * by TimeMng, moves the clock and checks what TimeInfo then reports. The cases cover ticket
 * refills, the material discount window, the wait to find a game, event boxes, video cool-downs
 * and saving. Many sit exactly on a limit and just past it, because these waits end strictly after
 * their length. The managers are singletons, so the rows of one test share state, and a row must
 * set again whatever it depends on.
 */
#include "core/TimeInfo.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "core/SaveLoadMng.h"
#include "core/TimeMng.h"
#include "engine/Clock.h"
#include "engine/Random.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

class TimeInfoTest : public test::GameTest {
protected:
    void SetUp() override {
        // The base set-up comes first, then the catalogues, then the load, so that a test starts
        // with a loaded TimeInfo.
        GameTest::SetUp();
        InitCatalogues();
        Singleton<TimeMng>::Instance().Load();
    }
    // Returns a reference to the live object, so writing a field through it changes what TimeMng
    // holds.
    static TimeInfo& Clock_() { return Singleton<TimeMng>::Instance().Value(); }
};

TEST_F(TimeInfoTest, TicketsArriveEveryTenMinutesUpToTheCaps) {
    // `held` is the ticket count before the call, and `moved` is how many minutes ticketTime
    // advances. After 25 minutes two tickets are due and ticketTime moves 20, so the odd 5 minutes
    // still count. One call gives at most 10, and refills stop at 15 held: 9 held and 100 minutes
    // give 6, not 10. Time beyond a cap is used up, as ticketTime moves the full 100. With 20 held
    // the result is 0, not negative. A clock set back 25 minutes gives nothing and moves
    // ticketTime back by 20.
    struct Row { double minutes; int held; int tickets; double moved; };
    const Row rows[] = {
        {25, 3, 2, 20},    {180, 0, 10, 180}, {100, 9, 6, 100}, {100, 15, 0, 100}, {100, 20, 0, 100},
        {9.99, 0, 0, 0},   {10, 0, 1, 10},    {-25, 0, 0, -20}, {60, 14, 1, 60},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.minutes) + " min, " + std::to_string(r.held) + " held");
        // ticketTime is put back to 10:00 for each row, since the row before has moved it.
        Clock::SetFixed(At(10));
        Clock_().ChangeTicketTime();
        Singleton<InventoryMng>::Instance().Value().ticket = r.held;
        Clock::SetFixed(At(10).AddMinutes(r.minutes));
        // The call itself moves ticketTime, so it must come before the check of that field.
        EXPECT_EQ(Clock_().GetTicketCount(), r.tickets);
        EXPECT_EQ(Clock_().ticketTime, At(10).AddMinutes(r.moved));
    }
}

TEST_F(TimeInfoTest, TicketTimeRemainCountsDownTheInterval) {
    Clock_().ChangeTicketTime();
    Clock::Advance(TimeSpan::FromMinutes(4));
    EXPECT_EQ(Clock_().TicketTimeRemain(), TimeSpan::FromMinutes(6));
    // Eleven minutes have now gone by. The remainder falls to -1 and does not start a new
    // interval, because asking for it leaves ticketTime where it was.
    Clock::Advance(TimeSpan::FromMinutes(7));
    EXPECT_EQ(Clock_().TicketTimeRemain(), TimeSpan::FromMinutes(-1));
}

// The window runs from 13:00 to 15:00, and both ends are outside it. At exactly 15:00 it is
// neither open nor passed, and a new window is needed only once it has passed, not while it is
// still to come.
TEST_F(TimeInfoTest, DiscountWindowIsOpenStrictlyBetweenItsEnds) {
    Clock_().matDisStartTime = At(13);
    Clock_().matDisTimeInterval = TimeSpan::FromHours(2);
    struct Row { DateTime now; bool open; bool passed; };
    const Row rows[] = {
        {At(12, 59, 59), false, false}, {At(13), false, false}, {At(13, 0, 1), true, false},
        {At(14, 20), true, false},      {At(15), false, false}, {At(15, 0, 1), false, true},
    };
    for (const Row& r : rows) {
        Clock::SetFixed(r.now);
        EXPECT_EQ(Clock_().IsDis(), r.open) << r.now.ToIso();
        EXPECT_EQ(Clock_().IsPassed(), r.passed) << r.now.ToIso();
        EXPECT_EQ(Clock_().NeedSetMat(), r.passed);
    }
}

TEST_F(TimeInfoTest, WindowForDisplay) {
    Clock::SetFixed(At(14, 20));
    // The five shown values are 1 for a start tomorrow, 1 for a start after noon, the start hour
    // on a 12-hour clock, that hour plus the length, and the percentage. A start at 13 for 2 hours
    // shows 1 and 3. The end is not wrapped, so 10 plus 3 shows 13.
    struct Row { DateTime start; int hours; float percent; std::array<int32_t, 5> shown; };
    const Row rows[] = {
        {At(13), 2, 0.2f, {0, 1, 1, 3, 20}},
        {At(10, 0, 0, 24), 1, 0.1f, {1, 0, 10, 11, 10}},
        {At(10), 3, 0.15f, {0, 0, 10, 13, 15}},
        {At(19), 3, 0.15f, {0, 1, 7, 10, 15}},
    };
    for (const Row& r : rows) {
        Clock_().matDisStartTime = r.start;
        Clock_().matDisTimeInterval = TimeSpan::FromHours(r.hours);
        Clock_().matDisPercent = r.percent;
        EXPECT_EQ(Clock_().GetDisTime(), r.shown) << r.start.ToIso();
    }
}

TEST_F(TimeInfoTest, ANewWindowIsDrawnTodayOrTomorrowWhenTodaysHasPassed) {
    const TimeMng& fixed = Singleton<TimeMng>::Instance();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Clock::SetFixed(At(14, 20));
        // The earliest date and a zero length make a window that has passed, without which
        // SetMatDisTime would keep the window of the seed before.
        Clock_().matDisStartTime = DateTime::MinValue();
        Clock_().matDisTimeInterval = TimeSpan{};
        engine::Random::Seed(seed);
        // These repeat the draws expected of SetMatDisTime, in its order: start, length,
        // percentage. The generator is then seeded again so that the call sees the same numbers. A
        // change in the order or number of draws there breaks this test.
        const int a = engine::Random::Range(0, 5), b = engine::Random::Range(0, 3), c = engine::Random::Range(0, 3);
        engine::Random::Seed(seed);
        Clock_().SetMatDisTime();
        const int start = fixed.disStartTimes[a], hours = fixed.disTimeIntervals[b];
        // At 14:20 a window from 12 for 2 hours is over and moves to tomorrow, while one from 13
        // for 2 hours is still open and stays today.
        const bool tomorrow = At(start).AddHours(hours) < At(14, 20);
        EXPECT_EQ(Clock_().matDisStartTime, At(start, 0, 0, tomorrow ? 24 : 23));
        EXPECT_EQ(Clock_().matDisTimeInterval, TimeSpan::FromHours(hours));
        EXPECT_EQ(Clock_().matDisPercent, fixed.disPercents[c]);
        EXPECT_EQ(Clock_().matShopDis.size(), 18u);
        EXPECT_EQ(Clock_().GetDisTime()[0], tomorrow ? 1 : 0);
        EXPECT_FALSE(Clock_().IsPassed());
    }
}

TEST_F(TimeInfoTest, AWindowThatHasNotEndedIsKept) {
    Clock::SetFixed(At(9));
    Clock_().SetMatDisTime();
    // This has to be a copy, as a reference would follow any change made by the second call.
    const TimeInfo drawn = Clock_();
    Clock::SetFixed(At(9, 30));
    Clock_().SetMatDisTime();
    EXPECT_EQ(Clock_().matDisStartTime, drawn.matDisStartTime);
    EXPECT_EQ(Clock_().matShopDis, drawn.matShopDis);
}

TEST_F(TimeInfoTest, DiscountFlagsAreOnePerMaterialAboutOneInThree) {
    int discounted = 0;
    for (int i = 0; i < 100; ++i)
        for (bool on : Clock_().SetMatDisYN()) discounted += on;
    // With 18 flags a call, 100 calls give 1800 flags, and one in three is 600. The bounds leave
    // 150 either way, far more than chance is likely to use up.
    EXPECT_GT(discounted, 450);
    EXPECT_LT(discounted, 750);
    // An empty list makes GetMatShopDis draw the flags. The second call must return the same ones
    // and not draw again.
    Clock_().matShopDis.clear();
    EXPECT_EQ(Clock_().GetMatShopDis().size(), 18u);
    const auto kept = Clock_().matShopDis;
    EXPECT_EQ(Clock_().GetMatShopDis(), kept);
}

TEST_F(TimeInfoTest, FindGameWaitsTwoHoursOrHalfAnHourAfterGivingUp) {
    // The wait is two hours after a search starts and 30 minutes after giving up. Exactly at the
    // end it is not yet over; one second later it is, and only then is FindWaitTime negative.
    struct Row { bool giveUp; DateTime at; DateTime check; bool ready; };
    const Row rows[] = {
        {false, At(12), At(14), false},
        {false, At(12), At(14, 0, 1), true},
        {true, At(12, 10), At(12, 40), false},
        {true, At(12, 10), At(12, 40, 1), true},
    };
    for (const Row& r : rows) {
        Clock::SetFixed(r.at);
        if (r.giveUp)
            Clock_().GiveUpFindGame();
        else
            Clock_().StartFindTime();
        Clock::SetFixed(r.check);
        EXPECT_EQ(Clock_().CheckFindTime(), r.ready) << r.check.ToIso();
        EXPECT_EQ(Clock_().FindWaitTime() < TimeSpan{}, r.ready);
    }
}

TEST_F(TimeInfoTest, FiveEventBoxesADay) {
    Clock::SetFixed(At(9));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Clock_().CanEvent()) << i;
        Clock_().ChangeEventTime();
        Clock::Advance(TimeSpan::FromHours(2));
    }
    // It is 19:00 on the same day by now, so the count of five is what refuses a sixth box.
    EXPECT_FALSE(Clock_().CanEvent());
    // One second into the next day a box is allowed again and the count is back at 0.
    Clock::SetFixed(At(0, 0, 1, 24));
    EXPECT_TRUE(Clock_().CanEvent());
    EXPECT_EQ(Clock_().eventNum, 0);
    Clock_().ChangeEventTime();
    EXPECT_EQ(Clock_().eventNum, 1);
}

TEST_F(TimeInfoTest, VideoCoolDowns) {
    EXPECT_TRUE(Clock_().CheckMatShopAdTime());
    EXPECT_TRUE(Clock_().CheckShopAdTime());
    struct Row { bool shop; double minutes; bool ready; };
    // The material shop waits 15 minutes and the other shop 60. At the exact minute the answer is
    // still no; 0.01 minutes, or 0.6 seconds, later it is yes.
    const Row rows[] = {{false, 15, false}, {false, 15.01, true}, {true, 60, false}, {true, 60.01, true}};
    for (const Row& r : rows) {
        Clock::SetFixed(At(10));
        r.shop ? Clock_().ChangeShopAdTime() : Clock_().ChangeMatShopAdTime();
        Clock::SetFixed(At(10).AddMinutes(r.minutes));
        EXPECT_EQ(r.shop ? Clock_().CheckShopAdTime() : Clock_().CheckMatShopAdTime(), r.ready) << r.minutes;
    }
    Clock::SetFixed(At(10, 20));
    Clock_().ChangeShopAdTime();
    Clock::SetFixed(At(10, 50));
    EXPECT_EQ(Clock_().RemainShopAdTime(), TimeSpan::FromMinutes(30));
}

TEST_F(TimeInfoTest, FirstStartHasOnlyTheTicketTimeSetAndEveryWaitPassed) {
    const TimeInfo& t = Clock_();
    EXPECT_EQ(t.ticketTime, At(10));
    EXPECT_EQ(t.findCost, -1);
    EXPECT_TRUE(t.matShopDis.empty());
    EXPECT_EQ(t.lastFindTime, DateTime::MinValue());
    EXPECT_TRUE(t.IsPassed());
    EXPECT_TRUE(t.CheckFindTime());
    EXPECT_TRUE(Clock_().CanEvent());
    EXPECT_TRUE(std::filesystem::exists(FileOf(SaveLoadMng::timeSaveDir)));
}

TEST_F(TimeInfoTest, ChangesAreSavedAndReadsAreNot) {
    Clock_().ChangeFindCost(300);
    EndFrame();
    // At 10:35 three tickets are due and ticketTime moves to 10:30, but only in memory. After the
    // reload it is 10:00 again, so those tickets can still be counted, while the cost saved at the
    // end of the frame survives.
    Clock::Advance(TimeSpan::FromMinutes(35));
    EXPECT_EQ(Clock_().GetTicketCount(), 3);  // moves ticketTime in memory only
    ResetManagers();
    Singleton<TimeMng>::Instance().Load();
    EXPECT_EQ(Clock_().FindCost(), 300);
    EXPECT_EQ(Clock_().ticketTime, At(10));
}

}  // namespace
}  // namespace game
