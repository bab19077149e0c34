// The find screen's entry: the two-hour wait and the half hour after giving up, the cost per star
// level and its offset, and a payment the wallet refuses.
#include <gtest/gtest.h>

#include <set>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "find/FindConChk.h"
#include "find/FindGame.h"
#include "find/FindSceneTest.h"

namespace find::test {
namespace {

using game::Singleton;

game::TimeInfo& Time() { return Singleton<game::TimeMng>::Instance().Value(); }

void SetStarLevel(int level) {
    Singleton<game::StoreMng>::Instance().Value().Star() = game::StarMng::Template(static_cast<game::StarType>(level));
}

TEST_F(FindSceneTest, AGameWaitsTwoHoursFromTheStartOfTheLastAndSaysHowManyMinutesAreLeft) {
    SetBerry(5000);
    Time().ChangeFindCost(1000);
    const struct {
        const char* name;
        engine::TimeSpan ago;
        bool ready;
        const char* minutes;
    } rows[] = {
        {"started at 10:00, now 12:00 exactly: not yet", engine::TimeSpan::FromHours(2), false, "1"},
        {"a second past 12:00", engine::TimeSpan::FromHours(2) + engine::TimeSpan::FromSeconds(1), true, ""},
        {"119.5 minutes left", engine::TimeSpan::FromSeconds(30), false, "120"},
        {"10 seconds left", engine::TimeSpan::FromHours(2) - engine::TimeSpan::FromSeconds(10), false, "1"},
        {"days later", engine::TimeSpan::FromHours(70), true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Time().lastFindTime = engine::Clock::Now() - row.ago;
        LoadFind();
        EXPECT_TRUE(Singleton<game::TraceMng>::Instance().Value().LakeF());  // "lake", outside the tutorial
        EXPECT_EQ(Shown("Find/RopeBuy"), row.ready);
        EXPECT_EQ(Shown("Find/TimeLimit"), !row.ready);
        if (!row.ready) {
            EXPECT_EQ(TextOf("Find/TimeLimit/Card/Text"), row.minutes);
        }
    }
}

TEST_F(FindSceneTest, TheWaitEndsByItselfAndGivingUpAllowsTheNextGameHalfAnHourLater) {
    SetBerry(5000);
    Time().ChangeFindCost(1000);
    Time().lastFindTime = engine::Clock::Now() - engine::TimeSpan::FromHours(3);
    LoadFind();
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    ASSERT_TRUE(Tap("Find/Items/BtnSkip"));
    ASSERT_TRUE(Shown("Find/FindGame"));
    const engine::DateTime started = engine::Clock::Now();
    EXPECT_EQ(Time().lastFindTime, started);
    ASSERT_TRUE(Tap("Find/FindGame/BtnGiveUp"));
    EXPECT_TRUE(Shown("Find/GiveUp"));
    EXPECT_FALSE(Shown("Find/FindGame/BtnGiveUp"));
    EXPECT_EQ(Time().lastFindTime, started - engine::TimeSpan::FromMinutes(90));
    ASSERT_TRUE(Tap("Find/GiveUp/Card/BtnOk"));
    EXPECT_FALSE(Shown("Find/FindGame"));
    ASSERT_TRUE(Shown("Find/TimeLimit"));
    // Exactly 30 minutes left: the whole minutes and one more, as with 10 seconds left it reads 1.
    EXPECT_EQ(TextOf("Find/TimeLimit/Card/Text"), "31");
    // The screen opens again by itself once the half hour has passed, not before.
    Run(29 * 60, 1.0);
    EXPECT_TRUE(Shown("Find/TimeLimit"));
    Run(62, 1.0);
    EXPECT_TRUE(Shown("Find/RopeBuy"));
    // The next game starts the rope from the top again.
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    ASSERT_TRUE(Tap("Find/Items/BtnSkip"));
    EXPECT_FLOAT_EQ(world->FindPath("Find/FindGame")->GetComponent<FindGame>()->RopeY(), FindGame::kTop);
}

TEST_F(FindSceneTest, TheCostIsTheStarLevelsBaseAndADrawnOffsetKeptUntilAGameEnds) {
    SetBerry(50000);
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        SetStarLevel(level);
        const int base = FindConChk::findCostByLevel[static_cast<size_t>(level)];
        std::set<int> seen;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            engine::Random::Seed(seed);
            const int draw = engine::Random::Range(0, 7);
            engine::Random::Seed(seed);
            Time().ChangeFindCost(-1);
            Time().lastFindTime = engine::Clock::Now() - engine::TimeSpan::FromHours(3);
            LoadFind();
            const int expected = base + FindConChk::findCostList[static_cast<size_t>(draw)];
            ASSERT_EQ(Time().FindCost(), expected) << "seed " << seed;
            ASSERT_EQ(TextOf("Find/RopeBuy/Card/Text"), std::to_string(expected) + "베리");
            seen.insert(expected);
        }
        EXPECT_EQ(*seen.begin(), base - 250);
        EXPECT_EQ(*seen.rbegin(), base + 250);
        EXPECT_EQ(seen.size(), 7u);
    }
    // A cost drawn once is shown on every visit, days later too, until a game ends.
    SetStarLevel(0);
    Time().ChangeFindCost(1100);
    Time().lastFindTime = engine::Clock::Now() - engine::TimeSpan::FromDays(5);
    for (int visit = 0; visit < 3; ++visit) {
        LoadFind();
        EXPECT_EQ(TextOf("Find/RopeBuy/Card/Text"), "1100베리");
    }
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), 50000 - 1100);
    ASSERT_TRUE(Tap("Find/Items/BtnSkip"));
    for (int pull = 0; pull < 25; ++pull) ASSERT_TRUE(Tap("Find/FindGame/BtnPull"));
    const int next = Time().FindCost();
    EXPECT_GE(next, 750);
    EXPECT_LE(next, 1250);
    // Leaving for days and coming back shows the cost drawn at the end of the game.
    engine::Clock::Advance(engine::TimeSpan::FromDays(3));
    LoadFind();
    EXPECT_EQ(TextOf("Find/RopeBuy/Card/Text"), std::to_string(next) + "베리");
}

TEST_F(FindSceneTest, ShortOfBerriesTheScreenSaysSoAndARefusedPaymentStartsNothing) {
    Time().ChangeFindCost(1200);
    Time().lastFindTime = engine::Clock::Now() - engine::TimeSpan::FromHours(3);
    SetBerry(1199);
    LoadFind();
    EXPECT_TRUE(Shown("Find/NeedBerry"));
    EXPECT_FALSE(Shown("Find/RopeBuy"));
    EXPECT_EQ(TextOf("Find/NeedBerry/Card/Text"), "1200베리");

    // The start panel was shown with enough berries, which were spent before the touch.
    SetBerry(1200);
    LoadFind();
    ASSERT_TRUE(Shown("Find/RopeBuy"));
    SetBerry(300);
    const engine::DateTime before = Time().lastFindTime;
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    EXPECT_TRUE(Shown("Find/NeedBerry"));
    EXPECT_EQ(TextOf("Find/NeedBerry/Card/Text"), "1200베리");
    EXPECT_FALSE(Shown("Find/Items"));
    EXPECT_FALSE(Shown("Find/RopeBuy"));
    EXPECT_FALSE(Shown("Find/FindGame"));
    EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), 300);
    EXPECT_EQ(Time().lastFindTime, before);
    EXPECT_EQ(Time().FindCost(), 1200);
}

}  // namespace
}  // namespace find::test
