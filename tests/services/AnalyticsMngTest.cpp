/*
 * Checks what AnalyticsMng writes by reading the analytics file back: milestones that count once
 * per install, a berry total with a threshold, and sessions that follow pause and return. What was
 * already recorded is remembered by TraceMng and must survive Restart, which replaces the world
 * and the managers. The analytics file stays in place, so its lines add up over all runs of a
 * test.
 */
#include "services/AnalyticsMng.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "base/Singleton.h"
#include "core/TraceMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"

namespace services::test {
namespace {

class AnalyticsMngTest : public ServiceTest {
protected:
    AnalyticsMng* MakeAnalytics() { return world->CreateObject("AnalyticsMng")->AddComponent<AnalyticsMng>(); }
    // A restart of the app: the managers are read again from their files and the boot object is made anew.
    void Restart() {
        world.reset();
        ResetManagers();
        world = std::make_unique<engine::World>();
        Boot();
        MakeAnalytics();
        Frames(1);
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& line : AnalyticsLines()) kinds.push_back(line.at("kind"));
        return kinds;
    }
};

TEST_F(AnalyticsMngTest, EachMilestoneIsRecordedOncePerInstallAcrossRestarts) {
    MakeAnalytics();
    Frames(1);
    // The first run must record every milestone, and the two runs after a restart must record
    // none. The flag is read in each run, which shows that it was restored from the save.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        for (FirstVisit visit : kAllFirstVisits) {
            EXPECT_EQ(AnalyticsMng::RecordFirstVisit(visit), run == 0) << FactsOf(visit).event;
            EXPECT_FALSE(AnalyticsMng::RecordFirstVisit(visit)) << "a second visit in the same run";
            // The facts hold a pointer to a member function of TraceMng, which is called here on
            // the current instance.
            EXPECT_TRUE((game::Singleton<game::TraceMng>::Instance().Value().*FactsOf(visit).visited)());
        }
        Restart();
    }
    std::map<std::string, int> counts;
    for (const std::string& name : EventNames()) ++counts[name];
    // Comparing the whole map catches a missing or repeated event as well as one that isn't listed
    // here.
    const std::map<std::string, int> once = {{"tutorial_1", 1}, {"tutorial_2", 1}, {"cafe", 1},  {"cafe_food", 1},
                                             {"lake", 1},       {"home", 1},       {"arbeit", 1}, {"store", 1},
                                             {"tree", 1},       {"apartment", 1},  {"home_0", 1}};
    EXPECT_EQ(counts, once);
}

TEST_F(AnalyticsMngTest, TheBerryMilestoneIsRecordedWhenTheCountFirstReaches100) {
    struct Step {
        int price;
        bool recorded;
    };
    // The sum goes 60, 99, 100, so the third step is the one that records. The steps after it must
    // not record again, although they would carry the total far beyond 100.
    const Step steps[] = {{60, false}, {39, false}, {1, true}, {50, false}, {200, false}};
    for (const Step& step : steps) {
        EXPECT_EQ(AnalyticsMng::CountCafeBerry(step.price), step.recorded) << step.price;
    }
    Restart();
    EXPECT_FALSE(AnalyticsMng::CountCafeBerry(500));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"cafe_berry_100"}));
    EXPECT_EQ(game::Singleton<game::TraceMng>::Instance().Value().CafeBerry(), 100) << "counting stops at the milestone";
}

TEST_F(AnalyticsMngTest, SessionsFollowTheAppInTheForeground) {
    AnalyticsMng* analytics = MakeAnalytics();
    EXPECT_TRUE(Kinds().empty()) << "the first session starts before the first frame";
    Frames(1);
    AnalyticsMng::Record("arbeit_1");
    world->NotifyPause(true);
    // The second pause in a row must not end the session again, so the expected list has a single
    // session_end here.
    world->NotifyPause(true);
    // The five minutes spent paused appear as the start time of the second session, 10:05 after
    // 10:00.
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(5));
    world->NotifyPause(false);
    Frames(1);
    world->NotifyQuit();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"session_start", "event", "session_end", "session_start", "session_end"}));

    const auto lines = AnalyticsLines();
    EXPECT_EQ(lines[0].at("time"), "2026-12-23T10:00:00");
    EXPECT_EQ(lines[1].at("name"), "arbeit_1");
    EXPECT_EQ(lines[3].at("time"), "2026-12-23T10:05:00");
    // A name must be present on event lines and absent from session lines.
    for (const auto& line : lines) EXPECT_EQ(line.contains("name"), line.at("kind") == "event") << line.dump();
    ASSERT_EQ(world->Survivors().size(), 1u);
    EXPECT_EQ(world->Survivors()[0].get(), &analytics->Object()) << "the object is kept across scene loads";
}

}  // namespace
}  // namespace services::test
