// What the back key does on every screen of the town, with a panel open and with none, pressed as a
// player presses it: the screen's buttons are touched where they are drawn and the key is held for a
// frame. The map opens over the cafe and the lake, and in place of the shop, with whatever is open
// left as it was for when the map closes; the part-time screen, the villa and the tree close what is
// open and open the map in one press; the job games pause and go on, and once over their result the
// key closes it as its OK button does; over the map the key toggles the
// options panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "base/Singleton.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

using game::FriendType;
using game::Singleton;

constexpr double kStep = 1.0 / 60;

class BackKeyScreensTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        SeeEveryFirstHelp();
        Singleton<game::SettingMng>::Instance().Value().VillaTutoDone();
        auto& roster = Singleton<game::MyFrdMng>::Instance().Value();
        for (FriendType t : {FriendType::Rabbit, FriendType::Dog, FriendType::Deer, FriendType::Lesser, FriendType::Dog6})
            if (!roster.Get(t)) roster.Add(Singleton<game::FriendMng>::Instance().Get(t));
        // Rabbit works at the salon, so its game can be played.
        auto& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
        jobs.ChangeSalonTime();
        jobs.ChangeSalonFrd(FriendType::Rabbit);
    }
};

void RunFor(engine::World& world, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
        engine::Clock::SetFixed(engine::Clock::Now() + engine::TimeSpan::FromSeconds(kStep));
        world.Step(kStep);
    }
}

// Touches the centre of `o` as a finger does; false when it is hidden or something is in front of it.
bool Press(engine::World& world, engine::GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    if (!world.TouchReaches(*o, at)) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    RunFor(world, 0.25);
    return true;
}

bool PressFirstNamed(engine::World& world, const std::string& under, const std::string& name) {
    engine::GameObject* parent = world.FindPath(under);
    if (!parent) return false;
    for (engine::GameObject* o : parent->Descendants())
        if (o->Name() == name && o->ActiveInHierarchy()) return Press(world, o);
    return false;
}

// The back key held for one frame, then let go past its repeat guard.
void Back(engine::World& world) {
    world.SetBackHeld(true);
    RunFor(world, kStep);
    world.SetBackHeld(false);
    RunFor(world, 0.4);
}

bool Shown(engine::World& world, const std::string& path) {
    engine::GameObject* o = world.FindPath(path);
    return o && o->ActiveInHierarchy();
}

TEST_F(BackKeyScreensTest, EachScreenDoesWhatItsBackKeyModeSaysWithAPanelOpenOrNone) {
    struct Row {
        const char* what;
        const char* scene;
        // What opens the panel: taps by path, a path starting with '*' being the first object of that
        // name under the main object, and "back" a press of the back key.
        std::vector<std::string> taps;
        std::vector<const char*> shown;   // after one press of the back key
        std::vector<const char*> hidden;  // after one press of the back key
    };
    const Row rows[] = {
        {"cafe", "cafe_scene", {}, {"Map/MapPanel", "Cafe"}, {"Map/Option"}},
        {"cafe, kitchen open", "cafe_scene", {"Cafe/Hud/BtnKitchen"}, {"Map/MapPanel", "Cafe", "Kitchen"}, {"Map/Option"}},
        {"cafe, map open", "cafe_scene", {"Cafe/Hud/BtnMap"}, {"Map/MapPanel", "Map/Option"}, {}},
        {"cafe, map closed again", "cafe_scene", {"Cafe/Hud/BtnMap", "Map/MapPanel/BtnClose"}, {"Map/MapPanel", "Cafe"}, {}},
        {"lake", "find_scene", {}, {"Map/MapPanel", "Find"}, {"Map/Option"}},
        {"lake, map closed again", "find_scene", {"Find/BtnMap", "Map/MapPanel/BtnClose"}, {"Map/MapPanel", "Find"}, {}},
        {"shop", "shop_scene", {}, {"Map/MapPanel"}, {"Map/Option", "Shop"}},
        {"shop, video gift open", "shop_scene", {"Shop/BtnAd"}, {"Map/MapPanel"}, {"Map/Option", "Shop"}},
        {"shop, map closed again", "shop_scene", {"Shop/BtnMap", "Map/MapPanel/BtnClose"}, {"Map/MapPanel"}, {"Shop"}},
        {"part-time, friend choice open", "parttime_scene", {"Parttime/Option/BtnBabysitter"}, {"Map/MapPanel"},
         {"Parttime", "Parttime/Option/CharChoice", "Map/Option"}},
        {"villa", "villa_scene", {}, {"Map/MapPanel"}, {"Villa", "Map/Option"}},
        {"villa, profile open", "villa_scene", {"*Dog"}, {"Map/MapPanel"}, {"Villa", "Villa/FriendInfo", "Villa/ItemBoard"}},
        {"tree", "tree_scene", {}, {"Map/MapPanel"}, {"Tree", "Map/Option"}},
        {"salon, playing", "salon_scene", {}, {"SalonGame/Pause"}, {"Map/MapPanel"}},
        {"salon, paused", "salon_scene", {"back"}, {}, {"SalonGame/Pause", "Map/MapPanel"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::World world;
        ASSERT_TRUE(world.LoadSceneNow(row.scene));
        RunFor(world, 3);  // past a game's opening title
        const std::string main = world.SceneRoots().front()->Name();
        for (const std::string& tap : row.taps) {
            if (tap == "back") {
                Back(world);
                continue;
            }
            const bool pressed = tap[0] == '*' ? PressFirstNamed(world, main, tap.substr(1)) : Press(world, world.FindPath(tap));
            ASSERT_TRUE(pressed) << "cannot press " << tap;
        }
        Back(world);
        for (const char* path : row.shown) EXPECT_TRUE(Shown(world, path)) << path << " is not shown";
        for (const char* path : row.hidden) EXPECT_FALSE(Shown(world, path)) << path << " is shown";
    }
}

}  // namespace

namespace {

// Each job game played to its end by a player who does nothing, until the result panel shows; then
// the panel is closed by its OK button or by the back key. Both lead back to the part-time screen,
// with the pay given once and no pause panel turned on behind the result.
TEST_F(BackKeyScreensTest, OnAJobGamesResultTheBackKeyDoesWhatTheOkButtonDoes) {
    struct Row {
        const char* scene;
        const char* gameDone;
        const char* pause;
    };
    const Row rows[] = {
        {"babysitter_scene", "GameDone", "Babysitter/Board/Pause"},
        {"sandwich_scene", "Sandwich/GameDone", "Sandwich/Board/Pause"},
        {"delivery_scene", "Delivery/GameDone", "Delivery/Board/Pause"},
        {"salon_scene", "SalonGame/GameDone", "SalonGame/Pause"},
    };
    auto& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    for (const Row& row : rows) {
        for (const bool byBack : {false, true}) {
            SCOPED_TRACE(std::string(row.scene) + (byBack ? ", the back key" : ", the OK button"));
            jobs.ChangeBabysitterFrd(FriendType::Dog);
            jobs.ChangeSandwichFrd(FriendType::Deer);
            jobs.ChangeDeliveryFrd(FriendType::Lesser);
            jobs.ChangeSalonFrd(FriendType::Rabbit);
            engine::World world;
            ASSERT_TRUE(world.LoadSceneNow(row.scene));
            for (int half = 0; half < 600 && !Shown(world, row.gameDone); ++half) RunFor(world, 0.5);
            ASSERT_TRUE(Shown(world, std::string(row.gameDone) + "/Done/Card/BtnOk")) << "the game never ended";
            const int paid = Singleton<game::InventoryMng>::Instance().Value().Berry();
            if (byBack) {
                Back(world);
                // The key is no pause under the result.
                EXPECT_FALSE(Shown(world, row.pause));
            } else {
                ASSERT_TRUE(Press(world, world.FindPath(std::string(row.gameDone) + "/Done/Card/BtnOk")));
                RunFor(world, 0.2);
            }
            ASSERT_FALSE(world.SceneRoots().empty());
            EXPECT_EQ(world.SceneRoots().front()->Name(), "Parttime");
            EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), paid);
        }
    }
}

}  // namespace
