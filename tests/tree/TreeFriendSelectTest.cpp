/*
 * Drives the friend choice of the tree scene with taps and reads the outcome from three places:
 * the mark and selection children of the faces, the picks f1 and f2 of the select component, and,
 * once the contact button is tapped, f1 and f2 of the board. Picks go into f1 first and then f2,
 * so f1 holds the earlier one. Game data that a test alters is altered before LoadTree, so that
 * the scene starts from it.
 */
#include "tree/TreeFriendSelect.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Singleton.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "tree/TreeBoard.h"
#include "tree/TreeSceneTest.h"

namespace tree::test {
namespace {

using game::FriendType;
using game::Singleton;

class TreeFriendSelectTest : public TreeSceneTest {
protected:
    TreeFriendSelect* Select() const { return world->FindFirst<TreeFriendSelect>(true); }
    // The board's friends are filled when an invitation goes through, which makes them the way to
    // tell an accepted contact from a refused one.
    TreeBoard* Board() const { return world->FindFirst<TreeBoard>(true); }
    // The mark on a face ("" for none), as the sprite's last part.
    std::string MarkOf(FriendType t) const {
        engine::GameObject* face = world->FindPath(Face(t));
        engine::GameObject* mark = face ? face->Find("work") : nullptr;
        if (!mark) return "";
        const std::string sprite = mark->GetComponent<engine::Image>()->Sprite();
        // A sprite path ending in /already gives "already". Without a slash rfind returns npos,
        // npos + 1 wraps to 0 and the whole name comes back.
        return sprite.substr(sprite.rfind('/') + 1);
    }
    // Selection is the existence of a child, not its visibility. The face has to be in the loaded
    // scene, because the result of FindPath is used directly.
    bool Picked(FriendType t) const { return world->FindPath(Face(t))->Find("selected") != nullptr; }
    // A failed assertion returns from this helper alone; the calling test carries on.
    void Contact() { ASSERT_TRUE(Tap(std::string(kBoard) + "FriendSelect/BtnContact")); }
};

TEST_F(TreeFriendSelectTest, FriendsAwayAtAJobOrWithoutAStoryAreMarkedAndCannotBePicked) {
    // Lala (no story) is sent to a job too: the job's mark wins.
    auto& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    // SetUp has already sent Deer to the babysitter job and left Dog6 at story 0, so after this
    // call both reasons for a mark apply to Dog6.
    jobs.ChangeSalonFrd(FriendType::Dog6);
    jobs.ChangeSalonTime();
    Singleton<game::MyFrdMng>::Instance().Value().Get(FriendType::Lesser)->story = 0;
    LoadTree();
    EXPECT_EQ(MarkOf(FriendType::Deer), "already");
    EXPECT_EQ(MarkOf(FriendType::Dog6), "already");
    EXPECT_EQ(MarkOf(FriendType::Lesser), "story");
    EXPECT_EQ(MarkOf(FriendType::Rabbit), "");
    for (FriendType t : {FriendType::Deer, FriendType::Dog6, FriendType::Lesser}) {
        // The tap itself must succeed, which shows that the face was reachable and that the pick
        // was refused, not missed.
        ASSERT_TRUE(Tap(Face(t)));
        EXPECT_FALSE(Picked(t)) << game::Name(t);
    }
    EXPECT_FALSE(Select()->f1);
}

TEST_F(TreeFriendSelectTest, EnglishMarksAreTheEnglishSprites) {
    Singleton<game::SettingMng>::Instance().Value().SetLanguage(game::Language::English);
    Singleton<game::MyFrdMng>::Instance().Value().Get(FriendType::Lesser)->story = 0;
    LoadTree();
    EXPECT_EQ(MarkOf(FriendType::Deer), "alreadyeng");
    EXPECT_EQ(MarkOf(FriendType::Lesser), "storyeng");
}

TEST_F(TreeFriendSelectTest, TouchingAPickedFaceAgainDoesNotPickThatFriendTwice) {
    LoadTree();
    ASSERT_TRUE(Tap(Face(FriendType::Rabbit)));
    ASSERT_TRUE(Tap(Face(FriendType::Rabbit)));
    ASSERT_TRUE(Select()->f1);
    EXPECT_EQ(Select()->f1->type, FriendType::Rabbit);
    EXPECT_FALSE(Select()->f2) << "the same friend came in as the second pick";
    // With one friend picked the invitation asks for two and nobody comes.
    Contact();
    EXPECT_TRUE(Shown(std::string(kBoard) + "FriendSelect/NeedThree"));
    EXPECT_FALSE(Board()->f1);
    // Nothing is tapped in these 3.1 seconds: the notice goes away by itself.
    Run(3.1);
    EXPECT_FALSE(Shown(std::string(kBoard) + "FriendSelect/NeedThree"));
    // The same after a third pick: the face that is already picked stays picked once.
    ASSERT_TRUE(Tap(Face(FriendType::Dog)));
    ASSERT_TRUE(Tap(Face(FriendType::Lesser)));
    // Lesser as the third pick has pushed Rabbit out, leaving Dog and Lesser. If the repeated tap
    // counted as a new pick, the slots would shift again and hold Lesser twice.
    ASSERT_TRUE(Tap(Face(FriendType::Lesser)));
    EXPECT_EQ(Select()->f1->type, FriendType::Dog);
    EXPECT_EQ(Select()->f2->type, FriendType::Lesser);
}

TEST_F(TreeFriendSelectTest, AThirdPickDropsTheEarliestAndKeepsTheOtherTwo) {
    LoadTree();
    for (FriendType t : {FriendType::Rabbit, FriendType::Dog, FriendType::Lesser}) ASSERT_TRUE(Tap(Face(t)));
    EXPECT_EQ(Select()->f1->type, FriendType::Dog);
    EXPECT_EQ(Select()->f2->type, FriendType::Lesser);
    EXPECT_FALSE(Picked(FriendType::Rabbit));
    EXPECT_TRUE(Picked(FriendType::Dog));
    EXPECT_TRUE(Picked(FriendType::Lesser));
    // Rabbit can be picked again and drops Dog.
    ASSERT_TRUE(Tap(Face(FriendType::Rabbit)));
    // The slots move from Dog, Lesser to Lesser, Rabbit, and the board takes the pair over in that
    // same order.
    EXPECT_FALSE(Picked(FriendType::Dog));
    EXPECT_TRUE(Picked(FriendType::Rabbit));
    Contact();
    ASSERT_TRUE(Board()->f1 && Board()->f2);
    EXPECT_EQ(Board()->f1->type, FriendType::Lesser);
    EXPECT_EQ(Board()->f2->type, FriendType::Rabbit);
}

TEST_F(TreeFriendSelectTest, InvitedFriendsGainHalfAFriendshipHeldAtAHundred) {
    auto& roster = Singleton<game::MyFrdMng>::Instance().Value();
    roster.Get(FriendType::Rabbit)->status.friendship = 99.8f;
    roster.Get(FriendType::Dog)->status.friendship = 10;
    LoadTree();
    ASSERT_TRUE(Tap(Face(FriendType::Rabbit)));
    ASSERT_TRUE(Tap(Face(FriendType::Dog)));
    Contact();
    // 99.8 plus 0.5 would be 100.3, so the limit shows here, while Dog's 10 plus 0.5 shows the
    // plain gain.
    EXPECT_FLOAT_EQ(roster.Get(FriendType::Rabbit)->status.friendship, 100);
    EXPECT_FLOAT_EQ(roster.Get(FriendType::Dog)->status.friendship, 10.5f);
}

TEST_F(TreeFriendSelectTest, TheNamesComeWhenTheFriendsHaveArrivedAndNotAfterAClose) {
    LoadTree();
    ASSERT_TRUE(Tap(Face(FriendType::Rabbit)));
    ASSERT_TRUE(Tap(Face(FriendType::Dog)));
    Contact();
    // The two runs bracket the arrival: no names 3.3 seconds after the invitation, names at 3.5.
    Run(3.3);
    EXPECT_FALSE(Shown(std::string(kBoard) + "ChooseFriend")) << "still walking in";
    Run(0.2);
    ASSERT_TRUE(Shown(std::string(kBoard) + "ChooseFriend"));
    EXPECT_EQ(TextAt(std::string(kBoard) + "ChooseFriend/0"), "토토");
    EXPECT_EQ(TextAt(std::string(kBoard) + "ChooseFriend/1"), "몽몽");
    // A visit closed while the friends walk in never shows their names; the choice is filled again.
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnMap"));
    ASSERT_TRUE(Tap("Map/MapPanel/BtnClose"));
    ASSERT_TRUE(Shown(std::string(kBoard) + "FriendSelect"));
    ASSERT_TRUE(Tap(Face(FriendType::Rabbit)));
    ASSERT_TRUE(Tap(Face(FriendType::Lesser)));
    Contact();
    Run(1);
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnMap"));
    // Five seconds go well past the 3.5 that an arrival takes, so a timer left over from the
    // closed visit would have shown the names by now.
    Run(5);
    EXPECT_FALSE(Shown(std::string(kBoard) + "ChooseFriend"));
    EXPECT_EQ(world->FindPath(std::string(kBoard) + "Friends")->LocalPosition().x, TreeBoard::kFriendsAway.x);
}

}  // namespace
}  // namespace tree::test
