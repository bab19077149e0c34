// The babysitter game as a player plays it: things dragged from the shelf onto the babies through
// the world's pointer, the bubbles' timings by level, the ice-cream rule, upsets and babies out,
// the pause, and what winning and losing pay.

#include "parttime/BabysitterBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "parttime/ParttimeTest.h"

namespace parttime::test {
namespace {

using game::FriendType;
using game::Parttime;
using game::Singleton;

const std::string kBoard = "Babysitter/Board";
// The index is the thing's number as bubbleStuff holds it, so a bubble's wish can be passed
// straight to DragTo. Number 4 is the ice cream.
const char* const kThings[] = {"0Bottle", "1Rattle", "2Teddy", "3Blocks", "4IceCream", "5Pacifier"};

// Plays the board with Dog sent to the job. A test calls Open first, then moves the game on with
// Frames, Run or RunUntil, and reads the board's own fields beside what the scene shows. Bubbles 0
// to 5 belong to babies 0 to 2, two each, so bubble i is baby i / 2's: bubble 5 gives baby 2.
class BabysitterTest : public ParttimeTest {
protected:
    void SetUp() override {
        ParttimeTest::SetUp();
        // Without this the board would open on its help and no bubble would come.
        Singleton<game::SettingMng>::Instance().Value().BabyTutoDone();
        SetRoster({FriendType::Dog});
        // The 60 is what earns the bonus of 10 berries that the payment tests add.
        SetValues(FriendType::Dog, Parttime::Babysitter, 60, 90);
        SendTo(Parttime::Babysitter, FriendType::Dog);
    }
    void Open() {
        LoadScene("babysitter_scene");
        // Looked up again at every Open, since the component belongs to the scene just loaded. A
        // failed check below leaves Open only, not the test that called it.
        board = world->FindPath(kBoard)->GetComponent<BabysitterBoard>();
        ASSERT_NE(board, nullptr);
    }
    // Drags thing `s` from the shelf onto baby `b` as a finger does, and lets go.
    void DragTo(int s, int b) {
        engine::GameObject* thing = world->FindPath(kBoard + "/Stuffs/" + kThings[s]);
        engine::GameObject* baby = world->FindPath(kBoard + "/Baby/Baby" + std::to_string(b));
        const engine::Vec2 from = thing->WorldRect().Center(), to = baby->WorldRect().Center();
        world->PointerDown(from);
        Frames(1);
        // Four moves at 0.25, 0.5, 0.75 and 1 of the way, so the last one is already on the baby
        // before the release. A whole drag runs 1 + 4 + 2 = 7 frames, about 0.12 s in which the
        // bubbles' times go on.
        for (int i = 1; i <= 4; ++i) {
            world->PointerMove(from + (to - from) * (i / 4.0f));
            Frames(1);
        }
        world->PointerUp(to);
        Frames(2);
    }
    void Frames(int n) { Run(n * kFrame, kFrame); }
    // Runs until `done` holds, at most `seconds`; whether it held.
    bool RunUntil(double seconds, const std::function<bool()>& done) {
        // The condition is asked before each frame and once more after the last. Frames that
        // `done` runs itself, as ServeShown does by dragging, are not counted against `seconds`.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    int ShownBubbles() const {
        int n = 0;
        for (int i = 0; i < 6; ++i) n += Shown(kBoard + "/Bubble/Bubble" + std::to_string(i));
        return n;
    }
    // Three upsets put a baby out, so a lost game reads 9.
    int Upsets() const { return board->babyOut[0] + board->babyOut[1] + board->babyOut[2]; }
    std::string Face(int b) const {
        return world->FindPath(kBoard + "/Baby/Baby" + std::to_string(b))->GetComponent<engine::Image>()->Sprite();
    }
    // Gives every shown bubble that a thing can satisfy its thing, one drag at a time.
    void ServeShown() {
        for (int i = 0; i < 6; ++i)
            if (board->Shown(i) && board->bubbleStuff[static_cast<size_t>(i)] < 6) {
                DragTo(board->bubbleStuff[static_cast<size_t>(i)], i / 2);
                // One drag per call: its frames may have changed the bubbles, so the caller asks
                // again with a fresh look at the board. A wish of 6 is passed over, as no thing on
                // the shelf satisfies it.
                return;
            }
    }
    // The game's pool holds only bubbles that are hidden, each once.
    void ExpectPoolSound() const {
        // The pool is a string of bubble digits, '0' to '5'. The check goes one way: a hidden
        // bubble missing from the pool is not reported.
        for (char c : board->bubbleChoice) {
            EXPECT_FALSE(board->Shown(c - '0')) << "bubble " << c << " is shown and in the pool";
            EXPECT_EQ(std::count(board->bubbleChoice.begin(), board->bubbleChoice.end(), c), 1) << board->bubbleChoice;
        }
    }
    static int Berry() { return Singleton<game::InventoryMng>::Instance().Value().Berry(); }
    // Adds up the counts over all kinds of item, so a reward shows whichever kind was drawn.
    static int ItemCount() {
        int n = 0;
        Singleton<game::InventoryMng>::Instance().Value().ForEach([&](game::ItemType, const game::ItemInfo& i) { n += i.cnt; });
        return n;
    }

    static constexpr double kFrame = 1.0 / 60;
    BabysitterBoard* board = nullptr;
};

TEST_F(BabysitterTest, BubblesComeAndGoFasterAtEveryLevel) {
    struct Row {
        int level;
        double interval;  // between bubbles
        double lasts;     // a bubble's time
        int wishes;       // to clear the level
    };
    // Per level the interval shrinks by 0.15 s and the bubble's time by 0.2 s, while the wishes
    // grow by one: the third level has 1.2 - 0.3 = 0.9, 5.5 - 0.4 = 5.1 and 15 + 2 = 17.
    const Row rows[] = {{0, 1.2, 5.5, 15}, {1, 1.05, 5.3, 16}, {2, 0.9, 5.1, 17}, {3, 0.75, 4.9, 18}, {4, 0.6, 4.7, 19}};
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level + 1));
        Open();
        // The level is reached the way the game reaches it: each level start adds one wish.
        board->level = row.level;
        board->clear = 14 + row.level;
        board->StartGame();
        EXPECT_EQ(board->clear, row.wishes);
        EXPECT_EQ(TextAt(kBoard + "/Level/LevelText"), std::to_string(row.level + 1) + " 단계");
        // The banner comes in (0.5 s), stays 1.5 s and goes (0.5 s); the first bubble follows one interval later.
        double t = 0;
        while (ShownBubbles() == 0 && t < 10) {
            Frames(1);
            t += kFrame;
        }
        // For the first level 2.5 + 1.2 = 3.7 s. The tolerance of 0.05 s is three frames.
        EXPECT_NEAR(t, 2.5 + row.interval, 0.05);
        int first = -1;
        for (int i = 0; i < 6; ++i)
            if (board->Shown(i)) first = i;
        double second = 0;
        while (ShownBubbles() < 2 && second < 10) {
            Frames(1);
            second += kFrame;
        }
        EXPECT_NEAR(second, row.interval, 0.05);
        // The first bubble has been up since before the wait for the second, so its life starts
        // from that time and not from 0.
        double life = second;
        while (board->Shown(first) && life < 10) {
            Frames(1);
            life += kFrame;
        }
        EXPECT_NEAR(life, row.lasts, 0.05);
        // The second bubble is one interval younger, so the count is 1 even when both belong to
        // the same baby.
        EXPECT_EQ(board->babyOut[static_cast<size_t>(first / 2)], 1) << "a bubble run out upsets its baby";
        EXPECT_EQ(Face(first / 2), "img/parttime/baby/" + std::to_string(first / 2) + "-1");
        ExpectPoolSound();
    }
}

TEST_F(BabysitterTest, FifteenRightThingsClearTheFirstLevelAndTheBannerShowsTheNext) {
    // Seeded before the scene loads, so the bubbles drawn from the start on are the same in every
    // run.
    engine::Random::Seed(5);
    Open();
    ASSERT_TRUE(RunUntil(60, [&] {
        ServeShown();
        ExpectPoolSound();
        return board->level == 1 || board->clearCnt >= 15;
    }));
    // The level counts up as soon as the last wish is met, while clearCnt, clear and the upsets
    // change over only when the next level starts, after the banner.
    EXPECT_EQ(board->level, 1);
    // The level's bubbles went with it: nothing can run out during the banner.
    EXPECT_EQ(ShownBubbles(), 0);
    EXPECT_TRUE(Shown(kBoard + "/Success"));
    const int upsets = Upsets();
    // Stays just short of the banner's 2.5 s, so the old level's upsets are still there to
    // compare.
    Run(2.4, kFrame);
    EXPECT_EQ(Upsets(), upsets);
    ASSERT_TRUE(RunUntil(1, [&] { return board->clearCnt == 0; }));
    EXPECT_EQ(board->clear, 16);
    EXPECT_EQ(TextAt(kBoard + "/Level/LevelText"), "2 단계");
    EXPECT_EQ(Upsets(), 0) << "upsets start again with the level";
}

TEST_F(BabysitterTest, AWrongThingUpsetsTheBabyOnceAndLeavesItsBubbleWithOneTimeOut) {
    engine::Random::Seed(11);
    Open();
    ASSERT_TRUE(RunUntil(10, [&] { return ShownBubbles() == 1; }));
    int i = 0;
    while (!board->Shown(i)) ++i;
    const int b = i / 2;
    const int wanted = board->bubbleStuff[static_cast<size_t>(i)];
    // The next thing on the shelf, wrapping round: a wanted 5 gives 0. The result is a real thing
    // and differs from the wish.
    const int wrong = (wanted + 1) % 6;
    const std::string pool = board->bubbleChoice;
    DragTo(wrong, b);
    EXPECT_EQ(board->babyOut[static_cast<size_t>(b)], 1);
    EXPECT_TRUE(board->Shown(i)) << "the wish is still there";
    EXPECT_EQ(std::count(board->bubbleChoice.begin(), board->bubbleChoice.end(), '0' + i), 0) << "its digit stays out of the pool";
    ExpectPoolSound();
    // Only that one bubble's own time-out follows: one more upset, not two.
    ASSERT_TRUE(RunUntil(6, [&] { return !board->Shown(i); }));
    Frames(1);
    // One for the wrong thing and one for the time-out. The next bubble came at least 1.2 s later,
    // so it cannot have run out yet, even if it is this baby's.
    EXPECT_EQ(board->babyOut[static_cast<size_t>(b)], 2);
    EXPECT_EQ(Face(b), "img/parttime/baby/" + std::to_string(b) + "-2");
    ExpectPoolSound();
}

TEST_F(BabysitterTest, FromTheThirdLevelEachBabyHasTheIceCreamOnlyOnce) {
    int firsts = 0;
    int seconds = 0;  // later ice-cream wishes of a baby in the level, which nothing satisfies
    bool wrongTried = false;
    // Levels of the third kind are played with seeds one after another until a second ice cream came.
    for (uint64_t seed = 1; seed <= 20 && !wrongTried; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::Seed(seed);
        Open();
        board->level = 2;
        board->clear = 16;
        board->StartGame();
        EXPECT_TRUE(Shown(kBoard + "/Info2"));
        // limitItem holds the number of the thing under the rule, here the ice cream, and -1 while
        // there is no rule.
        EXPECT_EQ(board->limitItem, 4);
        int seen[3] = {0, 0, 0};
        // Remembers what was shown at the last look, so a bubble is counted once, when it appears,
        // and not on every frame it stays.
        std::array<bool, 6> was{};
        RunUntil(120, [&] {
            for (int i = 0; i < 6; ++i) {
                const bool now = board->Shown(i);
                if (now && !was[static_cast<size_t>(i)]) {
                    // The picture is read because a repeated ice cream looks like the first: both
                    // show bstuff4, but bubbleStuff holds 4 for the first and 6 for the later
                    // ones.
                    const std::string picture =
                        world->FindPath(kBoard + "/Bubble/Bubble" + std::to_string(i) + "/Stuff")->GetComponent<engine::Image>()->Sprite();
                    if (picture == "img/parttime/baby/bstuff4") {
                        const int b = i / 2;
                        EXPECT_EQ(board->bubbleStuff[static_cast<size_t>(i)], seen[b] == 0 ? 4 : 6)
                            << "ice cream " << seen[b] + 1 << " of baby " << b;
                        (seen[b] == 0 ? firsts : seconds) += 1;
                        ++seen[b];
                    }
                }
                was[static_cast<size_t>(i)] = now;
            }
            for (int i = 0; i < 6; ++i)
                if (board->Shown(i) && board->bubbleStuff[static_cast<size_t>(i)] == 6 && !wrongTried) {
                    // Giving the ice cream again is a wrong thing, and the wish stays.
                    const int before = board->babyOut[static_cast<size_t>(i / 2)];
                    DragTo(4, i / 2);
                    EXPECT_EQ(board->babyOut[static_cast<size_t>(i / 2)], before + 1);
                    EXPECT_TRUE(board->Shown(i));
                    wrongTried = true;
                }
            ServeShown();
            // Wishes of 6 are left to run out and upset their babies, so the level can end in a
            // loss as well as by being cleared.
            return board->level != 2 || Shown("GameDone");
        });
    }
    // Fails if none of the 20 seeds brought a second ice cream, in which case the check of the
    // wrong thing never ran.
    EXPECT_TRUE(wrongTried);
    EXPECT_GT(firsts, 0);
    EXPECT_GT(seconds, 0);
}

TEST_F(BabysitterTest, TheFirstTwoLevelsHaveNoIceCreamRule) {
    engine::Random::Seed(4);
    Open();
    int iceCreams = 0;
    std::array<bool, 6> was{};
    RunUntil(120, [&] {
        for (int i = 0; i < 6; ++i) {
            const bool now = board->Shown(i);
            if (now && !was[static_cast<size_t>(i)] && board->bubbleStuff[static_cast<size_t>(i)] == 4) ++iceCreams;
            EXPECT_NE(board->bubbleStuff[static_cast<size_t>(i)], 6);
            was[static_cast<size_t>(i)] = now;
        }
        ServeShown();
        return board->level == 2;
    });
    EXPECT_EQ(board->level, 2);
    EXPECT_GT(iceCreams, 3) << "ice creams are wished freely in levels 1 and 2";
    // The level already reads 2 while the success banner is up, but the rule waits for that
    // level's start, which the next check gives 3 s.
    EXPECT_EQ(board->limitItem, -1);
    EXPECT_TRUE(RunUntil(3, [&] { return board->limitItem == 4; })) << "the rule starts with level 3";
    EXPECT_TRUE(Shown(kBoard + "/Info2"));
}

TEST_F(BabysitterTest, LosingEveryBabyEndsTheGameAndPaysByTheLevel) {
    struct Row {
        int level;
        int berry;
        int items;
    };
    for (const Row& row : {Row{0, 15, 0}, Row{4, 35, 2}}) {
        SCOPED_TRACE("level " + std::to_string(row.level + 1));
        // A finished game frees the job, so Dog has to be sent again for the second row.
        SendTo(Parttime::Babysitter, FriendType::Dog);
        Open();
        if (row.level > 0) {
            board->level = row.level;
            board->clear = 14 + row.level;
            board->StartGame();
        }
        const int berry = Berry(), items = ItemCount();
        ASSERT_TRUE(RunUntil(120, [&] { return Shown("GameDone"); }));
        EXPECT_FALSE(Shown(kBoard));
        // Nothing is served, so every upset comes from a bubble running out, until all three
        // babies are out.
        EXPECT_EQ(Upsets(), 9);
        // The first row pays 15 + 10 = 25 berries, the second 35 + 10 = 45.
        EXPECT_EQ(Berry(), berry + row.berry + 10) << "with the bonus of 10 for 60";
        EXPECT_EQ(ItemCount(), items + row.items);
        EXPECT_TRUE(Shown("GameDone/FailReason"));
        EXPECT_EQ(TextAt("GameDone/Memo/Text"), "실수해도 괜찮아요! 다음에는 더\n멋지게 해낼거예요 :>");
        EXPECT_EQ(Singleton<game::ParttimeDataMng>::Instance().Value().BabysitterFrd(), nullptr);
    }
}

TEST_F(BabysitterTest, ClearingTheFifthLevelWinsFortyBerriesAndThreeItems) {
    engine::Random::Seed(8);
    Open();
    board->level = 4;
    // StartGame adds one, so the level asks for 19 wishes.
    board->clear = 18;
    board->StartGame();
    const int berry = Berry(), items = ItemCount();
    ASSERT_TRUE(RunUntil(120, [&] {
        ServeShown();
        // GameDone ends the wait too, so a lost game fails at the next check instead of playing on
        // for the full time.
        return board->clearCnt >= 19 || Shown("GameDone");
    }));
    EXPECT_EQ(board->clearCnt, 19);
    EXPECT_EQ(ShownBubbles(), 0);
    EXPECT_TRUE(Shown(kBoard + "/Success"));
    ASSERT_TRUE(RunUntil(3.2, [&] { return Shown("GameDone"); }));
    EXPECT_EQ(Berry(), berry + 40 + 10);
    EXPECT_EQ(ItemCount(), items + 3);
    EXPECT_FALSE(Shown("GameDone/FailReason"));
    EXPECT_EQ(TextAt("GameDone/Memo/Text"), "덕분에 일을 성공적으로 마무리했어요! 고마워요 :>");
    // Its button goes back to the part-time screen with the job free.
    ASSERT_TRUE(Tap("GameDone/Done/Card/BtnOk"));
    Frames(2);
    EXPECT_TRUE(Shown("Parttime/Option/BtnBabysitter"));
    EXPECT_EQ(Singleton<game::ParttimeDataMng>::Instance().Value().BabysitterFrd(), nullptr);
}

TEST_F(BabysitterTest, APauseKeepsTheBubblesAndGivesEachItsFullTimeAgain) {
    engine::Random::Seed(2);
    Open();
    ASSERT_TRUE(RunUntil(10, [&] { return ShownBubbles() == 2; }));
    // The older bubble has now been up for about 3.2 s of its 5.5, so a time merely carried on
    // would leave it some 2.3 s after the pause.
    Run(2, kFrame);
    // Back held for one frame and let go counts as one press; it opens the pause here and closes
    // it in the intro test.
    world->SetBackHeld(true);
    Frames(1);
    world->SetBackHeld(false);
    ASSERT_TRUE(Shown(kBoard + "/Pause"));
    const int shown = ShownBubbles();
    // Far longer than a bubble's 5.5 s, so a time still running would show as an upset.
    Run(20, kFrame);
    EXPECT_EQ(ShownBubbles(), shown) << "nothing comes or goes while paused";
    EXPECT_EQ(Upsets(), 0);
    ASSERT_TRUE(Tap(kBoard + "/Pause/BtnContinue"));
    EXPECT_FALSE(Shown(kBoard + "/Pause"));
    // The paused bubbles last a whole bubble time from now.
    Run(5.3, kFrame);
    EXPECT_EQ(Upsets(), 0);
    // 5.3 + 0.4 = 5.7 s is past the full 5.5. The paused bubbles began again together, so at least
    // two run out in this short stretch.
    Run(0.4, kFrame);
    EXPECT_GE(Upsets(), 2);
}

TEST_F(BabysitterTest, APauseDuringTheIntroHoldsTheBubblesUntilTheGameGoesOn) {
    Open();
    // The banner is in after 0.5 s, so the pause falls while it stays.
    Run(0.6, kFrame);
    ASSERT_TRUE(Tap(kBoard + "/BtnPause"));
    ASSERT_TRUE(Shown(kBoard + "/Pause"));
    Run(10, kFrame);
    EXPECT_EQ(ShownBubbles(), 0);
    world->SetBackHeld(true);
    Frames(1);
    world->SetBackHeld(false);
    EXPECT_FALSE(Shown(kBoard + "/Pause"));
    // Just over one interval of 1.2 s: the first bubble follows the pause directly. A banner
    // played again from its start would put it at 3.7 s.
    Run(1.3, kFrame);
    EXPECT_EQ(ShownBubbles(), 1);
}

TEST_F(BabysitterTest, LeavingThroughThePauseFreesTheJobWithoutAReward) {
    Open();
    const int berry = Berry();
    // Past the 3.7 s at which the first bubble comes, so a game under way is left, not its intro.
    Run(4, kFrame);
    ASSERT_TRUE(Tap(kBoard + "/BtnPause"));
    ASSERT_TRUE(Tap(kBoard + "/Pause/BtnQuit"));
    Frames(2);
    EXPECT_TRUE(Shown("Parttime/Option/BtnBabysitter"));
    EXPECT_EQ(Berry(), berry);
    EXPECT_EQ(Singleton<game::ParttimeDataMng>::Instance().Value().BabysitterFrd(), nullptr);
}

TEST_F(BabysitterTest, TheFirstGameOpensOnItsHelp) {
    // Undoes what SetUp marked as done, and has to come before Open, when the board chooses
    // between help and game.
    Singleton<game::SettingMng>::Instance().Value().babyTuto = false;
    Open();
    EXPECT_TRUE(Shown(kBoard + "/Tuto"));
    EXPECT_FALSE(Shown(kBoard + "/Level"));
    // Longer than the 3.7 s to a first bubble, so the help is seen to hold the game back.
    Run(5, kFrame);
    EXPECT_EQ(ShownBubbles(), 0);
    ASSERT_TRUE(Tap(kBoard + "/Tuto/BtnOk"));
    EXPECT_TRUE(Shown(kBoard + "/Info"));
    // After the help the first bubble is due at 3.7 s and the second at 4.9 s, so 4 s finds
    // exactly one.
    Run(4, kFrame);
    EXPECT_EQ(ShownBubbles(), 1);
}

}  // namespace
}  // namespace parttime::test
