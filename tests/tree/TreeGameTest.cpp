#include "tree/TreeGame.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "tree/TreeSceneTest.h"
#include "ui/Movement.h"

namespace tree::test {
namespace {

using game::FriendType;
using game::MenuType;

class TreeGameTest : public TreeSceneTest {
protected:
    // A visit up to the serving game with these menus on the table.
    void StartServing(const std::vector<std::pair<MenuType, int>>& menus) {
        LoadTree();
        Invite(FriendType::Rabbit, FriendType::Dog, 0);
        PutOnTable(menus);
        ASSERT_TRUE(Tap(std::string(kBoard) + "MenuBoard/BtnTable"));
        ASSERT_TRUE(Shown(std::string(kBoard) + "RythmGame"));
    }
    engine::GameObject* Smiles() const { return world->FindPath(std::string(kBoard) + "RythmGame/Smiles"); }
    // Only the given smiles fly, held still at these x positions of the track.
    void HoldSmilesAt(const std::vector<float>& xs) {
        for (int i = 0; i < Smiles()->ChildCount(); ++i) world->Destroy(Smiles()->Child(i));
        Run(kStep);
        for (float x : xs) {
            engine::GameObject* s = world->Instantiate("prefab/tree/Smile", Smiles());
            ASSERT_NE(s, nullptr);
            s->SetLocalPosition(engine::Vec2{x, 0});
            s->GetComponent<ui::Movement>()->MoveDone();
        }
    }
    bool TapButton() { return Tap(std::string(kBoard) + "RythmGame/ClickSmile"); }
};

TEST_F(TreeGameTest, ATapHitsOnlyWhileASmileIsStrictlyWithinReachOfTheMiddleMark) {
    StartServing({{MenuType::Americano0, 0}});
    struct Row {
        std::vector<float> smiles;
        bool hit;
    };
    const Row rows[] = {
        {{}, false},                 // nothing on the track
        {{0}, true},                 // on the mark
        {{-199.5f}, true},           // just inside, either side
        {{199.5f}, true},
        {{-200}, false},             // the edge itself is out of reach
        {{200}, false},
        {{-629}, false},             // where a smile starts
        {{350, -420}, false},        // two, both out of reach
        {{-100, 120}, true},         // two in reach: one hit
    };
    // The gauge starts at 0 and a miss there keeps it at 0; each row then starts from one hit.
    HoldSmilesAt({});
    EXPECT_TRUE(TapButton());
    EXPECT_EQ(game->oneDone, 0);
    EXPECT_EQ(Gauge(), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.smiles));
        HoldSmilesAt({0});
        while (game->oneDone != 1) ASSERT_TRUE(TapButton());
        HoldSmilesAt(row.smiles);
        ASSERT_TRUE(TapButton());
        EXPECT_EQ(game->oneDone, row.hit ? 2 : 0);
        EXPECT_EQ(Gauge(), game->oneDone) << "the gauge shows the hits";
        // A hit leaves the smile where it is: it can be hit again.
        EXPECT_EQ(Smiles()->ChildCount(), static_cast<int>(row.smiles.size()));
        while (game->oneDone > 0) {
            HoldSmilesAt({});
            ASSERT_TRUE(TapButton());
        }
    }
}

TEST_F(TreeGameTest, TheFifthHitStopsNewSmilesAndServesTheMenuOnItsSlot) {
    StartServing({{MenuType::Americano0, 1}});
    HoldSmilesAt({0});
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(TapButton());
    EXPECT_EQ(Gauge(), 5);
    // Further taps change nothing; the button no longer answers.
    ASSERT_TRUE(TapButton());
    EXPECT_EQ(game->oneDone, 5);
    HoldSmilesAt({});
    Run(1.4);
    EXPECT_EQ(Smiles()->ChildCount(), 0) << "no smile after the fifth hit";
    EXPECT_FALSE(Shown(std::string(kBoard) + "Table/4"));
    Run(0.2);
    // A drink on its second place: table slot 4, with the drink's picture.
    ASSERT_TRUE(Shown(std::string(kBoard) + "Table/4"));
    EXPECT_EQ(world->FindPath(std::string(kBoard) + "Table/4")->GetComponent<engine::Image>()->Sprite(), "img/menu/Americano0");
    for (int slot : {0, 1, 2, 3, 5}) EXPECT_FALSE(Shown(std::string(kBoard) + "Table/" + std::to_string(slot))) << slot;
    // One menu: the game ends a second later and the talk begins.
    Run(1.1);
    EXPECT_FALSE(Shown(std::string(kBoard) + "RythmGame"));
    EXPECT_TRUE(Shown(std::string(kBoard) + "Bubble/0"));
}

TEST_F(TreeGameTest, TwoOfOneMenuAreServedOneAfterTheOtherEachWithFiveHits) {
    StartServing({{MenuType::ChocoCake0, 0}, {MenuType::ChocoCake0, 2}});
    for (int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(game->validMenu.front().second, slot);
        HoldSmilesAt({0});
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(TapButton());
        Run(1.6);
        EXPECT_TRUE(Shown(std::string(kBoard) + "Table/" + std::to_string(slot)));
        EXPECT_EQ(game->oneDone, 0) << "the next menu starts from an empty gauge";
    }
    EXPECT_TRUE(game->validMenu.empty());
}

TEST_F(TreeGameTest, ClosingTheVisitClearsTheTableAndEveryFlyingSmile) {
    StartServing({{MenuType::CafeLatte0, 0}});
    Run(3);
    ASSERT_GT(Smiles()->ChildCount(), 0);
    // The map button ends the visit in play.
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnMap"));
    Run(kStep);
    EXPECT_EQ(Smiles()->ChildCount(), 0);
    EXPECT_FALSE(game->IsReady());
    EXPECT_FALSE(Shown(std::string(kBoard) + "RythmGame"));
    EXPECT_TRUE(Shown("Map/MapPanel"));
}

}  // namespace
}  // namespace tree::test
