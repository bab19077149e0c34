/*
 * Follows the board through a visit to the tree: the friends walk in, speak hunger lines on a
 * timer, and leave when the visit closes. The tests load the scene, invite two friends and run the
 * clock to just before and just after each expected moment. Who speaks is drawn at random, so the
 * helpers look at both bubbles and accept any line from the board's own list.
 */
#include "tree/TreeBoard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "tree/TreeBubble.h"
#include "tree/TreeSceneTest.h"
#include "ui/Movement.h"

namespace tree::test {
namespace {

using game::FriendType;
using game::MenuType;

class TreeBoardTest : public TreeSceneTest {
protected:
    // Looked up afresh on each call, so it stays right when a test loads the scene more than once.
    // An inactive board is found too.
    TreeBoard* Board() const { return world->FindFirst<TreeBoard>(true); }
    // The hunger line shown, "" when neither friend speaks.
    std::string Prompt() const {
        // Side 0 is asked first, so its line is the one returned if both bubbles show.
        for (int side : {0, 1})
            if (Shown(std::string(kBoard) + "Bubble/" + std::to_string(side))) return TextAt(std::string(kBoard) + "Bubble/" + std::to_string(side));
        return "";
    }
    bool IsHungerLine(const std::string& line) const {
        for (const std::string& g : Board()->give)
            if (g == line) return true;
        return false;
    }
};

TEST_F(TreeBoardTest, HungerLinesComeThreeSecondsAfterTheChoiceThenEverySevenUntilTheTableIsSet) {
    LoadTree();
    Invite(FriendType::Rabbit, FriendType::Dog, 0);
    // The checks fall at 2.9, 3.1, 6.1, 9.8 and 10.2 s after the choice. The first line is due at
    // 3 and gone at 6, the second is due at 10.
    Run(2.9);
    EXPECT_EQ(Prompt(), "");
    Run(0.2);
    EXPECT_TRUE(IsHungerLine(Prompt())) << Prompt();
    Run(3);
    EXPECT_EQ(Prompt(), "") << "a line stays three seconds";
    Run(3.7);
    EXPECT_EQ(Prompt(), "");
    Run(0.4);
    EXPECT_TRUE(IsHungerLine(Prompt())) << "seven seconds after the first";
    // The table set, no more lines.
    PutOnTable({{MenuType::Americano0, 0}});
    ASSERT_TRUE(Tap(std::string(kBoard) + "MenuBoard/BtnTable"));
    Run(3.5);
    EXPECT_EQ(Prompt(), "");
    Run(7.5);
    EXPECT_EQ(Prompt(), "");
}

TEST_F(TreeBoardTest, AHungerLineDueToGoDoesNotTakeTheTalksFirstLine) {
    // A visit whose first hunger line comes from the friend who will talk (side 0).
    bool found = false;
    // The random source is seeded before the scene loads, so each try plays out a repeatable
    // visit. The loop ends on the first fitting seed and leaves that visit running for the rest of
    // the test.
    for (uint64_t seed = 1; seed <= 20 && !found; ++seed) {
        engine::Random::Seed(seed);
        LoadTree();
        Invite(FriendType::Rabbit, FriendType::Dog, 0);
        Run(3.1);
        found = Shown(std::string(kBoard) + "Bubble/0");
    }
    ASSERT_TRUE(found);
    // The table set and served at once, within the line's three seconds: the talk begins in that bubble.
    PutOnTable({{MenuType::Americano0, 0}});
    ASSERT_TRUE(Tap(std::string(kBoard) + "MenuBoard/BtnTable"));
    engine::GameObject* smiles = world->FindPath(std::string(kBoard) + "RythmGame/Smiles");
    engine::GameObject* s = world->Instantiate("prefab/tree/Smile", smiles);
    s->SetLocalPosition(engine::Vec2{0, 0});
    // Ending the smile's move by hand saves waiting for it, which would use up the three seconds
    // the hunger line has left.
    s->GetComponent<ui::Movement>()->MoveDone();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tap(std::string(kBoard) + "RythmGame/ClickSmile"));
    // The line came at about 3 s and is due to go at about 6. This run stops shortly before that
    // with the talk already begun, and the half second further down passes it.
    Run(2.6);
    ASSERT_EQ(bubble->process, 1);
    const std::string line = TextAt(std::string(kBoard) + "Bubble/0");
    EXPECT_FALSE(IsHungerLine(line));
    // The hunger line's three seconds run out while the talk's first line is shown.
    Run(0.5);
    EXPECT_TRUE(Shown(std::string(kBoard) + "Bubble/0")) << "the talk's line was hidden with the hunger line";
    EXPECT_EQ(TextAt(std::string(kBoard) + "Bubble/0"), line);
}

TEST_F(TreeBoardTest, TheFriendsWalkInAndGoBackOutOfSightWhenTheVisitCloses) {
    LoadTree();
    engine::GameObject* friends = world->FindPath(std::string(kBoard) + "Friends");
    EXPECT_EQ(friends->LocalPosition().x, TreeBoard::kFriendsAway.x);
    // The choice is made tap by tap so that the walk can be watched from its start. The first face
    // picked becomes child 0, the second child 1.
    ASSERT_TRUE(Tap(Face(FriendType::Rabbit)));
    ASSERT_TRUE(Tap(Face(FriendType::Dog)));
    ASSERT_TRUE(Tap(std::string(kBoard) + "FriendSelect/BtnContact"));
    EXPECT_EQ(friends->Child(0)->GetComponent<engine::Image>()->Sprite(), "img/friend/base/Rabbit");
    EXPECT_EQ(friends->Child(1)->GetComponent<engine::Image>()->Sprite(), "img/friend/base/Dog");
    // The walk in takes about two seconds. The tolerances here and below allow for where a frame
    // falls within a movement.
    Run(2.05);
    EXPECT_NEAR(friends->LocalPosition().x, 0, 1);
    Run(1.5);
    EXPECT_NEAR(friends->LocalPosition().y, 10, 0.5);
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnMap"));
    // Compared exactly, since the friends are put back at once and do not walk out.
    EXPECT_EQ(friends->LocalPosition().x, TreeBoard::kFriendsAway.x);
    EXPECT_EQ(friends->LocalPosition().y, TreeBoard::kFriendsAway.y);
}

}  // namespace
}  // namespace tree::test
