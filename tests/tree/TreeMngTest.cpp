/*
 * Follows a whole visit to the tree from outside: first-time help, the back key's meaning,
 * pausing, leaving and starting over. The back option is read from the scene's InputController and
 * moves from MapWithAction while choosing, to OnlyAction during the visit, to Option with the map
 * open, and back again. Flags held in singletons outlive a world, which is how a second LoadTree
 * stands for a later visit.
 */
#include "tree/TreeMng.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "core/TraceMng.h"
#include "engine/DataFolder.h"
#include "town/InputController.h"
#include "tree/TreeSceneTest.h"

namespace tree::test {
namespace {

using game::BackOption;
using game::FriendType;
using game::Singleton;

class TreeMngTest : public TreeSceneTest {
protected:
    // Counts lines of the event file on disk, adding 1 for a line that holds the tree event's name
    // field and 0 otherwise. If the file can't be opened, the count is 0.
    int TreeEvents() const {
        std::ifstream in(engine::DataFolder::Path() / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find("\"name\":\"tree\"") != std::string::npos;
        return n;
    }
    BackOption Back() const { return world->FindFirst<game::InputController>(true)->back; }
    // The key is held for one frame and then released for 0.4 seconds, so two calls in a row act
    // as two separate presses.
    void PressBack() {
        world->SetBackHeld(true);
        Run(kStep);
        world->SetBackHeld(false);
        Run(0.4);
    }
};

TEST_F(TreeMngTest, TheFirstVisitShowsTheHelpAndCountsTheTreeOnce) {
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    // SetUp has marked this help as seen, so the flag is taken back before the scene loads.
    setting.treeTuto = false;
    Singleton<game::TraceMng>::Instance().Value().treeF = false;
    LoadTree();
    EXPECT_TRUE(Shown("Tree/Tuto"));
    EXPECT_TRUE(setting.TreeTuto());
    EXPECT_TRUE(Singleton<game::TraceMng>::Instance().Value().TreeF());
    EXPECT_EQ(TreeEvents(), 1);
    // A touch after its guard second closes the help; the next visit shows none and counts nothing.
    Run(1.1);
    ASSERT_TRUE(Tap("Tree/Tuto"));
    EXPECT_FALSE(Shown("Tree/Tuto"));
    // This replaces the world but keeps both flags, so neither the help nor the event may come a
    // second time.
    LoadTree();
    EXPECT_FALSE(Shown("Tree/Tuto"));
    EXPECT_EQ(TreeEvents(), 1);
}

TEST_F(TreeMngTest, TheBackKeyFollowsTheVisit) {
    LoadTree();
    EXPECT_EQ(Back(), BackOption::MapWithAction) << "choosing friends";
    Invite(FriendType::Rabbit, FriendType::Dog, 0);
    EXPECT_EQ(Back(), BackOption::OnlyAction) << "during the visit";
    // The key pauses and plays in turn; the visit goes on behind the panel.
    PressBack();
    EXPECT_TRUE(Shown(std::string(kBoard) + "Pause"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "BtnPause"));
    PressBack();
    EXPECT_FALSE(Shown(std::string(kBoard) + "Pause"));
    EXPECT_TRUE(Shown(std::string(kBoard) + "BtnPause"));
    EXPECT_FALSE(Shown("Map/MapPanel"));
    // The pause panel's cafe button leaves for the cafe.
    PressBack();
    ASSERT_TRUE(Tap(std::string(kBoard) + "Pause/BtnCafe"));
    Run(kStep);
    EXPECT_EQ(world->SceneName(), "cafe_scene");
}

TEST_F(TreeMngTest, AClosedVisitOpensTheFriendChoiceAgainFilledAnew) {
    LoadTree();
    Invite(FriendType::Rabbit, FriendType::Dog, 1);
    // The map button ends the visit in play; closing the map is what brings the friend choice
    // back.
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnMap"));
    EXPECT_EQ(Back(), BackOption::Option) << "the map is open";
    ASSERT_TRUE(Tap("Map/MapPanel/BtnClose"));
    EXPECT_EQ(Back(), BackOption::MapWithAction);
    EXPECT_TRUE(Shown(std::string(kBoard) + "FriendSelect"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "FriendSelect/NeedThree"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "Bubble"));
    // A second visit in the same scene.
    Invite(FriendType::Lesser, FriendType::Rabbit, 1);
    EXPECT_EQ(Back(), BackOption::OnlyAction);
    EXPECT_TRUE(Shown(std::string(kBoard) + "Bubble"));
}

}  // namespace
}  // namespace tree::test
