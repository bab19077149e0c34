// The first-play tutorial of the cafe scene: pages over the map and the cafe, the touch guard of each
// page, the two pages that wait for a button, and a restart in the middle.
#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "cafe/CafeSceneTest.h"
#include "cafe/CafeTutorial.h"
#include "cafe/Customer.h"
#include "core/SettingMng.h"
#include "core/TraceMng.h"
#include "engine/GameObject.h"

namespace cafe::test {
namespace {

using game::Singleton;

class CafeTutorialTest : public CafeSceneTest {
protected:
    void SetUp() override {
        CafeSceneTest::SetUp();
        Singleton<game::SettingMng>::Instance().Value().isTutorial = true;
        Singleton<game::SettingMng>::Instance().Save();
    }
    CafeTutorial& Tutorial() { return *world->FindPath("Tutorial")->GetComponent<CafeTutorial>(); }
    bool Shown(const std::string& path) {
        engine::GameObject* o = world->FindPath(path);
        return o && o->ActiveInHierarchy();
    }
    // The one page shown, or -1.
    int PageShown() {
        int shown = -1;
        engine::GameObject* panel = world->FindPath("Tutorial");
        for (int i = 0; panel && panel->ActiveInHierarchy() && i < panel->ChildCount(); ++i)
            if (panel->Child(i)->ActiveSelf()) {
                EXPECT_EQ(shown, -1) << "pages " << shown << " and " << i << " both shown";
                shown = i;
            }
        return shown;
    }
    // Waits out the page's guard and touches it.
    void TouchPage() {
        Run(0.75);
        EXPECT_TRUE(Tap("Tutorial/" + std::to_string(PageShown())));
    }
    bool Tuto1F() { return Singleton<game::TraceMng>::Instance().Value().Tuto1F(); }
};

TEST_F(CafeTutorialTest, ATouchInThePagesFirstSevenTenthsOfASecondIsIgnored) {
    LoadCafe();
    ASSERT_EQ(PageShown(), 0);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_FALSE(Shown("Cafe"));
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // 0.6 s into the page: too early.
        Run(0.6, 0.05);
        ASSERT_TRUE(Tap("Tutorial/" + std::to_string(page)));
        EXPECT_EQ(PageShown(), page);
        // Past 0.7 s a touch turns the page, and the next page is guarded again.
        Run(0.15, 0.05);
        ASSERT_TRUE(Tutorial().CanNext());
        ASSERT_TRUE(Tap("Tutorial/" + std::to_string(page)));
        EXPECT_EQ(PageShown(), page + 1);
        EXPECT_FALSE(Tutorial().CanNext());
    }
}

TEST_F(CafeTutorialTest, TwoPagesWaitForTheButtonsTheyPointAtAndTheLastLeavesTheMapOpen) {
    LoadCafe();
    for (int page = 0; page < CafeTutorial::kCafePage; ++page) TouchPage();
    ASSERT_EQ(PageShown(), 4);
    // Page 4 waits for the map's cafe, however long the player touches elsewhere.
    for (int i = 0; i < 3; ++i) TouchPage();
    EXPECT_EQ(PageShown(), 4);
    EXPECT_FALSE(Tuto1F());
    ASSERT_TRUE(Tap("Tutorial/4/Spot"));
    EXPECT_EQ(PageShown(), 5);
    EXPECT_TRUE(Tuto1F());
    EXPECT_TRUE(Shown("Cafe/Room/Cafe0"));
    EXPECT_FALSE(Shown("Map/MapPanel"));
    // The spot lies over the map's cafe, where the player sees it.
    const engine::Rect place = world->FindPath("Map/MapPanel/Places/Cafe")->WorldRect();
    const engine::Rect spot = world->FindPath("Tutorial/4/Spot")->WorldRect();
    EXPECT_NEAR(spot.x, place.x, 0.5f);
    EXPECT_NEAR(spot.y, place.y, 0.5f);
    EXPECT_NEAR(spot.w, place.w, 0.5f);
    for (int page = 5; page < CafeTutorial::kLastTouchPage; ++page) TouchPage();
    ASSERT_EQ(PageShown(), 8);
    TouchPage();
    EXPECT_EQ(PageShown(), 8);
    ASSERT_TRUE(Tap("Tutorial/8/Spot"));
    EXPECT_EQ(PageShown(), -1);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_FALSE(Shown("Cafe"));
    EXPECT_FALSE(Shown("Tutorial"));
    // With the pages gone the map's lake takes the touch.
    EXPECT_TRUE(world->TouchReaches(*world->FindPath("Map/MapPanel/Places/Lake"),
                                    world->FindPath("Map/MapPanel/Places/Lake")->WorldRect().Center()));
    EXPECT_TRUE(Singleton<game::SettingMng>::Instance().Value().IsTutorial());
}

TEST_F(CafeTutorialTest, ARestartInTheMiddleStartsAgainFromPageZeroWithNoCustomers) {
    LoadCafe();
    for (int page = 0; page < CafeTutorial::kCafePage; ++page) TouchPage();
    ASSERT_TRUE(Tap("Tutorial/4/Spot"));
    TouchPage();
    ASSERT_EQ(PageShown(), 6);
    LoadCafe();
    EXPECT_EQ(PageShown(), 0);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    // The player has friends by now, but during the tutorial none comes.
    SetRoster({game::FriendType::Rabbit, game::FriendType::Dog});
    Run(60);
    EXPECT_TRUE(world->FindAll<Customer>(true).empty());
    EXPECT_TRUE(Tuto1F());  // the first move into the cafe is remembered; the event is not sent twice
}

}  // namespace
}  // namespace cafe::test
