// The item board, the rope game, the two meeting talks and the first-play tutorial's two free passes,
// played through the screen's buttons.
#include <gtest/gtest.h>

#include <string>

#include "base/Singleton.h"
#include "content/FriendTypes.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "find/FindGame.h"
#include "find/FindSceneTest.h"
#include "find/GetCharConver.h"
#include "find/GetCharExist.h"

namespace find::test {
namespace {

using game::Singleton;

game::TimeInfo& Time() { return Singleton<game::TimeMng>::Instance().Value(); }
game::Inventory& Inventory() { return Singleton<game::InventoryMng>::Instance().Value(); }
game::MyFrd& Roster() { return Singleton<game::MyFrdMng>::Instance().Value(); }

const std::string kCells = "Find/Items/Pages/PagesItem(Clone)/";

class FindGameTest : public FindSceneTest {
protected:
    void SetUp() override {
        FindSceneTest::SetUp();
        SetBerry(5000);
        Time().ChangeFindCost(1000);
        Time().lastFindTime = engine::Clock::Now() - engine::TimeSpan::FromHours(3);
    }
    FindGame& Game() { return *world->FindPath("Find/FindGame")->GetComponent<FindGame>(); }
    std::string RopeFriend() { return world->FindPath("Find/FindGame/Rope/Friend")->GetComponent<engine::Image>()->Sprite(); }
    void Meet(game::FriendType type) { Roster().Add(Singleton<game::FriendMng>::Instance().Get(type)); }
    // Pulls until the rope is out; the number of pulls it took.
    int PullOut() {
        int pulls = 0;
        while (Game().Running() && pulls < 100) {
            if (!Tap("Find/FindGame/BtnPull")) break;
            ++pulls;
        }
        return pulls;
    }
};

TEST_F(FindGameTest, TenItemsOfOneFriendChooseWhoComesUpAndFewerAreGreyedOut) {
    SetItem("Dog", 9);
    SetItem("Rabbit", 10);
    LoadFind();
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    EXPECT_EQ(Inventory().Berry(), 4000);
    ASSERT_TRUE(Shown("Find/Items"));
    EXPECT_FALSE(Shown("Find/RopeBuy"));
    ASSERT_TRUE(Shown(kCells + "Dog"));
    EXPECT_TRUE(Shown(kCells + "Dog/Inactive"));
    EXPECT_FALSE(Shown(kCells + "Rabbit/Inactive"));
    // The greyed cell cannot be chosen: using then asks for a choice and starts nothing.
    EXPECT_TRUE(Tap(kCells + "Dog"));
    EXPECT_FALSE(Shown(kCells + "Dog/Selected"));
    ASSERT_TRUE(Tap("Find/Items/BtnUse"));
    EXPECT_TRUE(Shown("Find/Items/NeedSelect"));
    EXPECT_FALSE(Shown("Find/FindGame"));
    EXPECT_EQ(Inventory().CountItem(game::ItemType::Dog), 9);
    // The notice goes at a touch once its first second is up.
    Run(1.1);
    ASSERT_TRUE(Tap("Find/Items/NeedSelect"));
    EXPECT_FALSE(Shown("Find/Items/NeedSelect"));
    // Ten of one friend: chosen, spent to the last, and that friend holds the rope.
    ASSERT_TRUE(Tap(kCells + "Rabbit"));
    EXPECT_TRUE(Shown(kCells + "Rabbit/Selected"));
    EXPECT_FALSE(Shown("Find/Items/NeedSelect"));
    ASSERT_TRUE(Tap("Find/Items/BtnUse"));
    EXPECT_EQ(Inventory().CountItem(game::ItemType::Rabbit), 0);
    EXPECT_EQ(Inventory().CountItem(game::ItemType::Dog), 9);
    EXPECT_FALSE(Shown("Find/Items"));
    ASSERT_TRUE(Shown("Find/FindGame"));
    EXPECT_EQ(RopeFriend(), "img/friend/base/Rabbit");
    EXPECT_EQ(Inventory().Berry(), 4000);  // paid once, on opening the board
}

TEST_F(FindGameTest, WithoutTracesTheBoardSaysSoAndAGameGoesAhead) {
    LoadFind();
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    EXPECT_TRUE(Shown("Find/Items/None"));
    ASSERT_TRUE(Tap("Find/Items/BtnSkip"));
    ASSERT_TRUE(Shown("Find/FindGame"));
    EXPECT_TRUE(Game().charac.has_value());
}

// Where `o` comes in the order the screen is drawn: parents first, later siblings over earlier ones.
int DrawOrder(engine::World& world, const engine::GameObject* o) {
    int order = 0, found = -1;
    const auto visit = [&](const auto& self, const engine::GameObject& node) -> void {
        if (&node == o) found = order;
        ++order;
        for (int i = 0; i < node.ChildCount(); ++i) self(self, *node.Child(i));
    };
    for (const auto& root : world.SceneRoots()) visit(visit, *root);
    return found;
}

// From its first rise to the last pull, the friend on the rope passes behind the screen's star
// ribbon, berry counter and map button, never across them.
TEST_F(FindGameTest, TheFriendOnTheRopeIsNeverDrawnAcrossTheStarRibbon) {
    LoadFind();
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    ASSERT_TRUE(Tap("Find/Items/BtnSkip"));
    ASSERT_TRUE(Shown("Find/FindGame"));
    engine::GameObject* rider = world->FindPath("Find/FindGame/Rope/Friend");
    ASSERT_NE(rider, nullptr);
    int crossings = 0;
    const auto expectBehind = [&](const char* when) {
        for (const char* path : {"Find/Star", "Find/MyBerry", "Find/BtnMap"}) {
            engine::GameObject* front = world->FindPath(path);
            ASSERT_NE(front, nullptr) << path;
            if (!front->ActiveInHierarchy() || !rider->WorldRect().Overlaps(front->WorldRect())) continue;
            ++crossings;
            EXPECT_GT(DrawOrder(*world, front), DrawOrder(*world, rider))
                << when << ": the friend on the rope is drawn over " << path;
        }
    };
    expectBehind("at the start");
    while (Game().Running()) {
        const float y = Game().RopeY();
        ASSERT_TRUE(Tap("Find/FindGame/BtnPull"));
        expectBehind(("after a pull from " + std::to_string(y)).c_str());
    }
    // The friend does come down past the ribbon.
    EXPECT_GT(crossings, 3);
}

TEST_F(FindGameTest, TheRopeRisesOnceASecondAndTheTwentyFifthPullFromTheTopBringsTheFriendUp) {
    Meet(game::FriendType::Rabbit);
    SetItem("Rabbit", 10);
    LoadFind();
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    ASSERT_TRUE(Tap(kCells + "Rabbit"));
    ASSERT_TRUE(Tap("Find/Items/BtnUse"));
    EXPECT_FLOAT_EQ(Game().RopeY(), FindGame::kTop);
    for (int pull = 1; pull <= 24; ++pull) ASSERT_TRUE(Tap("Find/FindGame/BtnPull"));
    EXPECT_NEAR(Game().RopeY(), -148.7f, 1e-3);
    // Each second of waiting raises it by 50.
    Run(1.0);
    EXPECT_NEAR(Game().RopeY(), -98.7f, 1e-3);
    Run(1.0);
    EXPECT_NEAR(Game().RopeY(), -48.7f, 1e-3);
    ASSERT_TRUE(Tap("Find/FindGame/BtnPull"));
    ASSERT_TRUE(Tap("Find/FindGame/BtnPull"));
    EXPECT_NEAR(Game().RopeY(), -148.7f, 1e-3);
    ASSERT_TRUE(Tap("Find/FindGame/BtnPull"));
    EXPECT_FALSE(Game().Running());
    EXPECT_FALSE(world->FindPath("Find/FindGame/BtnPull")->GetComponent<engine::Button>()->Interactable());
    // The friend comes up 1.4 s later; a friend met before greets and gives a friend item.
    Run(1.2);
    EXPECT_FALSE(Shown("Find/Exist"));
    Run(0.3);
    ASSERT_TRUE(Shown("Find/Exist"));
    EXPECT_FALSE(Shown("Find/FindGame"));
    auto* exist = world->FindPath("Find/Exist")->GetComponent<GetCharExist>();
    int items = 0;
    Inventory().ForEach([&](game::ItemType, const game::ItemInfo& held) { items += held.cnt; });
    for (int step = 1; step <= 3; ++step) {
        Run(0.6);
        ASSERT_TRUE(Tap("Find/Exist"));
        EXPECT_EQ(exist->Process(), step);
    }
    ASSERT_TRUE(exist->item.has_value());
    EXPECT_EQ(world->FindPath("Find/Exist/Conver/2/Item")->GetComponent<engine::Image>()->Sprite(),
              "img/item/friend/" + std::string(game::Name(*exist->item)));
    int after = 0;
    Inventory().ForEach([&](game::ItemType, const game::ItemInfo& held) { after += held.cnt; });
    EXPECT_EQ(after, items + 1);
    // Touches at the last step do nothing; two seconds later the lake waits for the next game.
    Run(0.6);
    EXPECT_TRUE(Tap("Find/Exist"));
    EXPECT_EQ(exist->Process(), 3);
    Run(2.0);
    EXPECT_FALSE(Shown("Find/Exist"));
    EXPECT_TRUE(Shown("Find/TimeLimit"));
}

TEST_F(FindGameTest, TheNewFriendTalkJoinsTheRosterAtOnceAndTouchesFasterThanHalfASecondSkipNothing) {
    SetItem("Deer", 10);
    LoadFind();
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    ASSERT_TRUE(Tap(kCells + "Deer"));
    ASSERT_TRUE(Tap("Find/Items/BtnUse"));
    ASSERT_EQ(PullOut(), 25);
    Run(1.5);
    ASSERT_TRUE(Shown("Find/Conver"));
    EXPECT_TRUE(Roster().Has(game::FriendType::Deer));
    auto* talk = world->FindPath("Find/Conver")->GetComponent<GetCharConver>();
    EXPECT_EQ(talk->Process(), 0);
    // Touching every 0.2 s moves one step per half second at most.
    for (int i = 0; i < 4; ++i) {
        Tap("Find/Conver");
        Run(0.2);
    }
    EXPECT_LE(talk->Process(), 2);
    while (talk->Process() < GetCharConver::kQuestion) {
        Run(0.6);
        ASSERT_TRUE(Tap("Find/Conver"));
    }
    // The Korean greeting names the friend.
    EXPECT_EQ(TextOf("Find/Conver/Conver/1/Name"), Singleton<game::FriendMng>::Instance().Get(game::FriendType::Deer)->Name());
    // The question waits for an answer.
    Run(1.0);
    Tap("Find/Conver");
    EXPECT_EQ(talk->Process(), GetCharConver::kQuestion);
    ASSERT_TRUE(Tap("Find/Conver/Conver/4/BtnNo"));
    EXPECT_EQ(talk->Process(), GetCharConver::kNo);
    Run(2.1);
    EXPECT_FALSE(Shown("Find/Conver"));
    EXPECT_TRUE(Shown("Find/TimeLimit"));
}

TEST_F(FindGameTest, TheTutorialsTwoPassesAreFreeMeetDogAndRabbitAgainAndStillStartTheWait) {
    Singleton<game::SettingMng>::Instance().Value().isTutorial = true;
    SetBerry(0);
    SetItem("Dog", 3);
    Meet(game::FriendType::Dog);
    Meet(game::FriendType::Rabbit);
    Meet(game::FriendType::Deer);
    LoadFind();
    EXPECT_TRUE(Singleton<game::TraceMng>::Instance().Value().Tuto2F());
    EXPECT_FALSE(Singleton<game::TraceMng>::Instance().Value().LakeF());
    EXPECT_EQ(Inventory().CountItem(game::ItemType::Dog), 10);
    EXPECT_EQ(Inventory().CountItem(game::ItemType::Rabbit), 10);
    EXPECT_FALSE(Roster().Has(game::FriendType::Dog));
    EXPECT_FALSE(Roster().Has(game::FriendType::Rabbit));
    EXPECT_TRUE(Roster().Has(game::FriendType::Deer));
    ASSERT_TRUE(Shown("Find/Tutorial/0"));
    ASSERT_TRUE(Shown("Find/RopeBuy"));
    EXPECT_EQ(TextOf("Find/RopeBuy/Card/Text"), "0베리");

    ASSERT_TRUE(Tap("Find/Tutorial/0"));
    EXPECT_TRUE(Shown("Find/Tutorial/1"));
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    EXPECT_EQ(Inventory().Berry(), 0);
    EXPECT_FALSE(Shown("Find/Tutorial/1"));
    ASSERT_TRUE(Tap("Find/Tutorial/2"));
    EXPECT_TRUE(Shown("Find/Tutorial/3"));
    ASSERT_TRUE(Tap(kCells + "Dog"));
    ASSERT_TRUE(Tap("Find/Items/BtnUse"));
    EXPECT_EQ(Time().lastFindTime, engine::Clock::Now());  // the free game starts the wait all the same
    EXPECT_FALSE(Shown("Find/FindGame/BtnGiveUp"));
    ASSERT_TRUE(Tap("Find/Tutorial/4"));
    ASSERT_EQ(PullOut(), 25);
    Run(1.5);
    ASSERT_TRUE(Shown("Find/Conver"));
    EXPECT_TRUE(Roster().Has(game::FriendType::Dog));
    auto* talk = world->FindPath("Find/Conver")->GetComponent<GetCharConver>();
    while (talk->Process() < GetCharConver::kQuestion) {
        Run(0.6);
        ASSERT_TRUE(Tap("Find/Conver"));
    }
    EXPECT_TRUE(Shown("Find/Tutorial/5"));
    ASSERT_TRUE(Tap("Find/Conver/Conver/4/BtnNo"));
    Run(2.1);

    // The second pass: free again although the wait has begun, and the roster keeps the first friend.
    ASSERT_TRUE(Shown("Find/RopeBuy"));
    EXPECT_TRUE(Shown("Find/Tutorial/6"));
    EXPECT_EQ(TextOf("Find/RopeBuy/Card/Text"), "0베리");
    ASSERT_TRUE(Tap("Find/RopeBuy/Card/BtnStart"));
    EXPECT_TRUE(Shown("Find/Tutorial/7"));
    EXPECT_FALSE(Shown(kCells + "Dog"));  // all ten were spent
    ASSERT_TRUE(Tap(kCells + "Rabbit"));
    ASSERT_TRUE(Tap("Find/Items/BtnUse"));
    ASSERT_TRUE(Tap("Find/Tutorial/4"));
    ASSERT_EQ(PullOut(), 25);
    Run(1.5);
    ASSERT_TRUE(Shown("Find/Conver"));
    EXPECT_TRUE(Roster().Has(game::FriendType::Rabbit));
    EXPECT_TRUE(Roster().Has(game::FriendType::Dog));
    while (talk->Process() < GetCharConver::kQuestion) {
        Run(0.6);
        ASSERT_TRUE(Tap("Find/Conver"));
    }
    EXPECT_TRUE(Shown("Find/Tutorial/8"));
    EXPECT_EQ(Inventory().Berry(), 0);
    engine::LogCapture log;
    ASSERT_TRUE(Tap("Find/Conver/Conver/4/BtnYes"));
    EXPECT_FALSE(Shown("Find/Tutorial/8"));
    EXPECT_TRUE(Shown("Find/Conver/Conver/5"));
    Run(1.8);
    EXPECT_EQ(world->SceneName(), "find_scene");
    Run(0.3);
    // Two seconds after the yes the villa is asked for by its name (loaded, once the game has it).
    EXPECT_TRUE(world->SceneName() == "villa_scene" || log.Contains("scene/villa_scene")) << world->SceneName();
}

}  // namespace
}  // namespace find::test
