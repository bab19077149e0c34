/*
 * Plays the talk that follows a served table, and the berries that drop during a visit, through
 * the same taps a player makes. A talk goes from the friend's lines to two answers, then to the
 * replies and the reward, and a touch moves it on only after a line has stood for a second.
 * Berries run on their own five-second timer from the invitation on. Happiness, quest counts and
 * the berry balance live in singletons, so tests set or read them there and compare them with what
 * the screen shows.
 */
#include "tree/TreeBubble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "tree/TreeSceneTest.h"
#include "tree/TreeTalk.h"

namespace tree::test {
namespace {

using game::FriendType;
using game::MenuType;
using game::Singleton;
namespace fs = std::filesystem;

class TreeBubbleTest : public TreeSceneTest {
protected:
    // Invites the two, talks with the one on side `talker`, serves one Americano.
    void TalkWith(FriendType first, FriendType second, int talker) {
        LoadTree();
        Invite(first, second, talker);
        PutOnTable({{MenuType::Americano0, 0}});
        ASSERT_TRUE(Tap(std::string(kBoard) + "MenuBoard/BtnTable"));
        ServeTable();  // ends as the first line is shown
    }
    std::shared_ptr<game::Friend> Frd(FriendType t) const { return Singleton<game::MyFrdMng>::Instance().Value().Get(t); }
    // Children 0 and 1 hold the lines of the friend on that side, 2 holds the two answers and 3
    // the replies.
    std::string Bubble(int child) const { return std::string(kBoard) + "Bubble/" + std::to_string(child); }
    bool TapTalk() { return Tap(std::string(kBoard) + "Bubble"); }
    int TreeDone(FriendType t) const {
        auto f = Frd(t);
        // The quests are indexed by the friend's current story, and the tree's count is in entry 0
        // of that story. A paid talk raises it by one.
        return f->quest[static_cast<size_t>(f->story)][0]->done;
    }
};

TEST_F(TreeBubbleTest, TheTalkGoesLineByLineThenTheAnswersThenTheRepliesAndPays) {
    // Low enough that the reward shows in full, 40 to 45, without meeting the limit of 100.
    Frd(FriendType::Dog)->status.happiness = 40;
    TalkWith(FriendType::Rabbit, FriendType::Dog, 1);
    // The talk shown is the one of Dog's chapter (two stories read: chapter 1) and the drawn option.
    const auto talks = TreeTalk::Load(FriendType::Dog, game::Language::Korean);
    const Talk* talk = TreeTalk::Choose(talks, 2, bubble->talk);
    ASSERT_NE(talk, nullptr);
    // The expected texts come from the talk file and not from the bubble, so a line skipped or
    // shown twice fails the test.
    const auto lines = talk->Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Shown(Bubble(1)));
        EXPECT_EQ(TextAt(Bubble(1)), lines[i]);
        // A touch within a second of a line does nothing.
        ASSERT_TRUE(TapTalk());
        EXPECT_EQ(TextAt(Bubble(1)), lines[i]);
        Run(1);
        // After the last line this touch hides the friend's bubble and brings up the answers.
        ASSERT_TRUE(TapTalk());
    }
    EXPECT_FALSE(Shown(Bubble(1)));
    ASSERT_TRUE(Shown(Bubble(2)));
    EXPECT_EQ(TextAt(Bubble(2) + "/0"), talk->answ[0]);
    EXPECT_EQ(TextAt(Bubble(2) + "/1"), talk->answ[1]);
    // Touches on the talk wait for an answer.
    Run(2);
    ASSERT_TRUE(TapTalk());
    ASSERT_TRUE(Shown(Bubble(2)));
    ASSERT_TRUE(Tap(Bubble(2) + "/1"));
    const auto replies = talk->Replies(1);
    EXPECT_FALSE(Shown(Bubble(2)));
    // The last reply comes with the reward; a single reply is followed by it at the next touch.
    for (size_t i = 0; i < replies.size(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            Run(1);
            ASSERT_TRUE(TapTalk());
        }
        EXPECT_EQ(TextAt(Bubble(3)), replies[i]);
        // With two replies, the first is checked as unpaid and the second pays as it appears. With
        // one reply, it appears unpaid and the touch after the loop pays while the same text
        // stays.
        if (i + 1 < replies.size() || replies.size() == 1) {
            EXPECT_EQ(Frd(FriendType::Dog)->status.happiness, 40) << "paid early";
        }
    }
    if (replies.size() == 1) {
        Run(1);
        ASSERT_TRUE(TapTalk());
    }
    EXPECT_EQ(TextAt(Bubble(3)), replies.back());
    EXPECT_EQ(Frd(FriendType::Dog)->status.happiness, 45);
    EXPECT_EQ(TreeDone(FriendType::Dog), 1);
    EXPECT_EQ(TextAt(std::string(kBoard) + "Bubble/Happy/1"), "행복 +5");
    EXPECT_EQ(Frd(FriendType::Rabbit)->status.happiness, 85) << "the other friend is not paid";
    Run(0.6);
    EXPECT_FALSE(Shown(std::string(kBoard) + "BtnPause"));
    Run(1.5);
    EXPECT_FALSE(Shown(std::string(kBoard) + "Bubble/Happy/1"));
    // The talk is over: the back key closes the visit and opens the map.
    world->SetBackHeld(true);
    Run(kStep);
    world->SetBackHeld(false);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    // Leaving the visit must not pay a second time.
    EXPECT_EQ(Frd(FriendType::Dog)->status.happiness, 45);
}

TEST_F(TreeBubbleTest, HappinessIsHeldAtAHundred) {
    // The reward of 5 would make 103, so the result has to be cut to 100.
    Frd(FriendType::Rabbit)->status.happiness = 98;
    TalkWith(FriendType::Rabbit, FriendType::Dog, 0);
    // Plays any talk to its end without knowing its length: it picks answer 0 when answers show,
    // and otherwise touches after 1.05 s, just past the one-second guard. The happiness text marks
    // the end, and 20 rounds bound the loop.
    for (int i = 0; i < 20 && TextAt(std::string(kBoard) + "Bubble/Happy/0").empty(); ++i) {
        if (Shown(Bubble(2))) {
            ASSERT_TRUE(Tap(Bubble(2) + "/0"));
        }
        Run(1.05);
        TapTalk();
    }
    EXPECT_EQ(Frd(FriendType::Rabbit)->status.happiness, 100);
}

TEST_F(TreeBubbleTest, AFriendWithNoTalkEndsTheVisitWithoutAReward) {
    // The shipped assets but for the talks: every friend is without one.
    const fs::path root = fs::temp_directory_path() / ("tree-assets-" + std::to_string(::getpid()));
    // The talk folder is made empty and everything beside it is linked to the shipped assets, so
    // only the talks are absent.
    fs::create_directories(root / "tree/Korean");
    for (const auto& e : fs::directory_iterator(BERRY_ASSETS_DIR))
        if (e.path().filename() != "tree") fs::create_directory_symlink(e.path(), root / e.path().filename());
    // The root has to change before the scene loads, and the log capture has to stand before the
    // talk is looked for.
    engine::Resources::SetRoot(root);
    engine::LogCapture log;
    TalkWith(FriendType::Rabbit, FriendType::Lesser, 1);
    int lines = 0;
    for (const std::string& l : log.Lines()) lines += l.find("tree talk: no talk file tree/Korean/Lesser.json") != std::string::npos;
    // Exactly one message: the absent file is reported, and not again on later frames.
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(TextAt(Bubble(1)), "...");
    Run(0.6);
    EXPECT_FALSE(Shown(std::string(kBoard) + "BtnPause"));
    EXPECT_EQ(Frd(FriendType::Lesser)->status.happiness, 85);
    EXPECT_EQ(TreeDone(FriendType::Lesser), 0);
    EXPECT_FALSE(Shown(std::string(kBoard) + "Bubble/Happy/1"));
    // The world goes first, so nothing alive still uses the temporary root when it is replaced and
    // deleted. `remove_all` deletes the links themselves and leaves the shipped assets they point
    // to.
    world.reset();
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    fs::remove_all(root);
}

TEST_F(TreeBubbleTest, BerriesDropEveryFiveSecondsPayOneToThreeAndGoAfterFive) {
    LoadTree();
    Invite(FriendType::Rabbit, FriendType::Dog, 0);
    engine::GameObject* talk = world->FindPath(std::string(kBoard) + "Bubble");
    // The bubble's own children come first and berries are added after them, so the count above
    // `kFirstBerry` is the number of berries.
    auto berries = [&] { return talk->ChildCount() - TreeBubble::kFirstBerry; };
    Run(4.9);
    EXPECT_EQ(berries(), 0);
    Run(0.2);
    ASSERT_EQ(berries(), 1);
    engine::GameObject* berry = talk->Child(TreeBubble::kFirstBerry);
    const engine::Vec2 at = berry->LocalPosition();
    EXPECT_TRUE(at.x >= -396 && at.x <= 395 && at.y >= 180 && at.y <= 834) << at.x << ", " << at.y;
    // Untouched, it goes after five seconds, when the next one comes.
    Run(4.8);
    // The clock is at 9.9 s here and the berry came at 5, so it has just under its five seconds.
    // At 10.2 s it has been replaced, which keeps the count at one.
    EXPECT_TRUE(berry->IsLive() && !berry->IsDestroying());
    Run(0.3);
    EXPECT_EQ(berries(), 1);
    EXPECT_NE(talk->Child(TreeBubble::kFirstBerry), berry);
    // The pause panel only lies over the visit: berries go on dropping behind it.
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnPause"));
    // The number of berries stays the same from drop to drop, so a different last child is what
    // shows that a new one came.
    engine::GameObject* last = talk->Child(talk->ChildCount() - 1);
    Run(5);
    EXPECT_NE(talk->Child(talk->ChildCount() - 1), last);
    ASSERT_TRUE(Tap(std::string(kBoard) + "Pause/BtnPlay"));
    // Touched ones pay as the counter shows and are hidden.
    std::map<int, int> pays;
    for (int n = 0; n < 120; ++n) {
        // Coarse steps of 0.25 s keep 120 rounds of five seconds quick. Each round brings one new
        // berry as the last child.
        Run(5, 0.25);
        engine::GameObject* b = talk->Child(talk->ChildCount() - 1);
        const int before = Singleton<game::InventoryMng>::Instance().Value().Berry();
        ASSERT_TRUE(b->ActiveSelf());
        const engine::Vec2 centre = b->WorldRect().Center();
        if (!world->TouchReaches(*b, centre)) continue;  // under the counter or the pause button
        world->PointerDown(centre);
        world->PointerUp(centre);
        Run(kStep);
        const int paid = Singleton<game::InventoryMng>::Instance().Value().Berry() - before;
        ++pays[paid];
        EXPECT_EQ(TextAt(std::string(kBoard) + "MyBerry/Diff"), "+" + std::to_string(paid));
        EXPECT_EQ(TextAt(std::string(kBoard) + "MyBerry/Num"), std::to_string(before + paid));
        EXPECT_FALSE(b->ActiveSelf());
    }
    // All three amounts must have occurred. This check stands before the lookups of `pays[1]` to
    // `pays[3]`, since looking up an absent key in a map would add it.
    EXPECT_EQ(pays.size(), 3u);
    for (const auto& [paid, n] : pays) EXPECT_TRUE(paid >= 1 && paid <= 3) << paid;
    // At one in five, 120 touches would give about 24 single berries, fewer when covered ones are
    // skipped. The bounds are wide enough to allow for the spread.
    EXPECT_LT(pays[1], pays[2] + pays[3]) << "one berry comes one time in five";
    EXPECT_GT(pays[1], 5);
}

TEST_F(TreeBubbleTest, ATouchedBerryPaysOnceAndTheTalksCloseTakesTheRest) {
    LoadTree();
    Invite(FriendType::Rabbit, FriendType::Dog, 0);
    Run(5.1);
    engine::GameObject* talk = world->FindPath(std::string(kBoard) + "Bubble");
    const std::string path = std::string(kBoard) + "Bubble/Berry(Clone)";
    const int before = Singleton<game::InventoryMng>::Instance().Value().Berry();
    ASSERT_TRUE(Tap(path));
    const int after = Singleton<game::InventoryMng>::Instance().Value().Berry();
    EXPECT_GE(after - before, 1);
    EXPECT_LE(after - before, 3);
    // The second tap finds nothing to touch, and the balance read below confirms that nothing more
    // was paid.
    EXPECT_FALSE(Tap(path)) << "a touched berry is hidden";
    EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), after);
    Run(5);
    // At 10.1 s the touched berry has had its time and the next has dropped, so one is left for
    // the close to take away.
    ASSERT_EQ(talk->ChildCount(), TreeBubble::kFirstBerry + 1);
    // Leaving the visit takes the berries and stops the drop.
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnMap"));
    // The berries are counted one frame after the tap, once their removal has gone through.
    Run(kStep);
    EXPECT_EQ(talk->ChildCount(), TreeBubble::kFirstBerry);
    EXPECT_FALSE(talk->ActiveSelf());
}

}  // namespace
}  // namespace tree::test
