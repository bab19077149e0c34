// The salon game as a whole: its clock through pauses and between customers, its ends and what they
// pay, and the first visit's two help pages.

#include <algorithm>

#include "base/Singleton.h"
#include "core/FriendMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "parttime/Salon2Board.h"
#include "parttime/SalonBoard.h"
#include "parttime/SalonOrder.h"
#include "parttime/SalonSceneTest.h"

namespace parttime::test {
namespace {

using game::Singleton;

class SalonGame : public SalonSceneTest {
protected:
    std::string ClockText() const {
        engine::GameObject* o = world->FindPath("SalonGame/Time/Down");
        return o ? o->GetComponent<engine::Text>()->GetText() : "";
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* o = world->FindPath(path);
        return o && o->ActiveInHierarchy();
    }
    // The friend's bonus on collection: Rabbit's curiosity.
    static int Bonus() {
        return game::ParttimeData::ParttimeCost(Singleton<game::FriendMng>::Instance().Get(game::FriendType::Rabbit)->Status().curiosity);
    }
};

TEST_F(SalonGame, ClockStartsAfterTheTitleAndCountsDown) {
    LoadSalon();
    Run(2.0);
    EXPECT_TRUE(Shown("SalonGame/Salon/Title"));
    EXPECT_EQ(chair->timeCnt, 30);
    Run(0.6);
    EXPECT_FALSE(Shown("SalonGame/Salon/Title"));
    Run(3.0);
    EXPECT_EQ(chair->timeCnt, 27);
    EXPECT_EQ(ClockText(), "27");
}

// Every customer's clock goes on after a pause, not only the first one's.
TEST_F(SalonGame, PauseAndContinueKeepsEachCustomersClock) {
    LoadSalon();
    SkipTitle();
    for (int customer = 1; customer <= 3; ++customer) {
        ASSERT_EQ(chair->Serial(), customer);
        Run(2.05);
        const int before = chair->timeCnt;
        const char order = chair->job;
        Back();
        ASSERT_TRUE(Shown("SalonGame/Pause"));
        EXPECT_TRUE(chair->isPause);
        Run(5);
        EXPECT_EQ(chair->timeCnt, before) << "customer " << customer;
        EXPECT_EQ(chair->job, order);
        ASSERT_TRUE(Tap("Pause/BtnPlay"));
        EXPECT_FALSE(Shown("SalonGame/Pause"));
        Run(3.1);
        EXPECT_EQ(chair->timeCnt, before - 3) << "customer " << customer << "'s clock stood still after the pause";
        Serve(SalonOrder::kCutAndDry);
        Run(1.1);
    }
}

TEST_F(SalonGame, BackKeyTogglesThePause) {
    LoadSalon();
    SkipTitle();
    Back();
    EXPECT_TRUE(Shown("SalonGame/Pause"));
    Run(0.4);
    Back();
    EXPECT_FALSE(Shown("SalonGame/Pause"));
    EXPECT_FALSE(chair->isPause);
    Run(2.05);
    EXPECT_LT(chair->timeCnt, 30);
}

// A pause during the opening title holds the first clock until the game goes on.
TEST_F(SalonGame, PauseDuringTheTitleHoldsTheFirstClock) {
    LoadSalon();
    Run(1.0);
    Back();
    Run(5.0);
    EXPECT_EQ(chair->timeCnt, 30);
    ASSERT_TRUE(Tap("Pause/BtnPlay"));
    Run(2.05);
    EXPECT_EQ(chair->timeCnt, 28);
}

// A customer finished in their last second is not lost on the clock while the next one comes in.
TEST_F(SalonGame, CustomerFinishedInTheLastSecondIsNotLost) {
    LoadSalon();
    SkipTitle();
    GiveOrder(SalonOrder::kCutAndDry);
    PressTimes("cut", 9);
    PressTimes("dry", 2);
    while (chair->timeCnt > 1) Run(kStep);
    Run(0.9);
    Press({"dry"});
    Run(2.0);
    EXPECT_FALSE(chair->gameOver);
    EXPECT_EQ(chair->gameCnt, 1);
    EXPECT_EQ(chair->Serial(), 2);
    EXPECT_EQ(LivesLost(), 0);
}

TEST_F(SalonGame, RunningOutOfTimeEndsTheGame) {
    LoadSalon();
    SkipTitle();
    const int berries = Berries();
    Run(29.5);
    EXPECT_FALSE(chair->gameOver);
    Run(1.0);
    EXPECT_TRUE(chair->gameOver);
    EXPECT_TRUE(Shown("SalonGame/GameDone"));
    EXPECT_TRUE(Shown("SalonGame/GameDone/FailReason"));
    EXPECT_FALSE(Shown("SalonGame/Salon"));
    EXPECT_EQ(Berries() - berries, SalonBoard::kBerries + Bonus());
}

struct PayCase {
    int finished;  // customers finished before the game ends
    bool won;
    int items;
};

class SalonPay : public SalonGame, public ::testing::WithParamInterface<PayCase> {};

TEST_P(SalonPay, FortyBerriesAlwaysAndItemsByCustomersFinished) {
    const PayCase& c = GetParam();
    LoadSalon();
    SkipTitle();
    const int berries = Berries();
    const int items = ItemsHeld();
    for (int i = 0; i < c.finished; ++i) {
        Serve(i % 2 ? 'G' : SalonOrder::kCutAndDry);
        Run(1.1);
    }
    if (!c.won) PressTimes("red", 3);  // a dye before the cut, three times
    Run(2.5);
    ASSERT_TRUE(chair->gameOver);
    EXPECT_EQ(chair->gameSuccess, c.won);
    EXPECT_TRUE(Shown("SalonGame/GameDone"));
    EXPECT_EQ(Shown("SalonGame/GameDone/FailReason"), !c.won);
    EXPECT_EQ(Berries() - berries, SalonBoard::kBerries + Bonus());
    EXPECT_EQ(ItemsHeld() - items, c.items);
    EXPECT_FALSE(Singleton<game::ParttimeDataMng>::Instance().Value().SalonFrd());
    // Paid once: nothing more comes while the panel stays.
    Run(40);
    EXPECT_EQ(Berries() - berries, SalonBoard::kBerries + Bonus());
}

INSTANTIATE_TEST_SUITE_P(Results, SalonPay,
                         ::testing::Values(PayCase{0, false, 0}, PayCase{1, false, 1}, PayCase{2, false, 1}, PayCase{3, false, 1},
                                           PayCase{4, false, 2}, PayCase{5, true, 3}));

// The last customer leaving while the player has paused: the game ends only once the player plays on,
// so the result never opens under the pause panel and its continue button stays in reach.
TEST_F(SalonGame, AWinDuringAPauseEndsTheGameAfterContinue) {
    LoadSalon();
    SkipTitle();
    const int berries = Berries();
    for (int i = 0; i < SalonBoard::kCustomers; ++i) {
        Serve(SalonOrder::kCutAndDry);
        if (i + 1 < SalonBoard::kCustomers) Run(1.1);
    }
    Back();
    Run(5);
    EXPECT_TRUE(Shown("SalonGame/Pause"));
    EXPECT_FALSE(Shown("SalonGame/GameDone"));
    EXPECT_FALSE(chair->gameOver);
    ASSERT_TRUE(Tap("Pause/BtnPlay"));
    Run(0.1);
    EXPECT_TRUE(chair->gameOver);
    EXPECT_TRUE(chair->gameSuccess);
    EXPECT_FALSE(Shown("SalonGame/Pause"));
    EXPECT_TRUE(Shown("SalonGame/GameDone"));
    EXPECT_EQ(Berries() - berries, SalonBoard::kBerries + Bonus());
}

// Lost at the washing station: the station goes with the chair, and the end is paid once.
TEST_F(SalonGame, ThirdLifeLostAtTheStationEndsOnce) {
    LoadSalon();
    SkipTitle();
    const int berries = Berries();
    GiveOrder('R');
    PressTimes("cut", 9);
    Press({"red", "wash"});
    AskBand(false);
    PressTimes("towel", 3);
    EXPECT_TRUE(chair->gameOver);
    EXPECT_FALSE(Shown("SalonGame/Salon2"));
    EXPECT_FALSE(Shown("SalonGame/Salon"));
    EXPECT_TRUE(Shown("SalonGame/GameDone"));
    EXPECT_EQ(chair->failCnt, 0);
    EXPECT_EQ(Berries() - berries, SalonBoard::kBerries + Bonus());
}

TEST_F(SalonGame, LivesShowWhatIsLeft) {
    LoadSalon();
    SkipTitle();
    auto lives = [&] { return world->FindPath("SalonGame/Hit")->GetComponent<engine::Image>()->Sprite(); };
    EXPECT_EQ(lives(), "img/salon/stuffs/hit3");
    Press({"red"});
    EXPECT_EQ(lives(), "img/salon/stuffs/hit2");
    Press({"dry"});
    EXPECT_EQ(lives(), "img/salon/stuffs/hit1");
}

TEST_F(SalonGame, CustomersAreFriendsOfTheStarLevelButNeverTheWorker) {
    LoadSalon();
    SkipTitle();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(chair->cuInfo);
        EXPECT_NE(chair->cuInfo->type, game::FriendType::Rabbit);
        Serve(SalonOrder::kCutAndDry);
        Run(1.1);
    }
}

// The first visit: the example order, then the wash order, then the game with its title.
TEST_F(SalonGame, FirstVisitShowsTwoHelpPages) {
    LoadSalon(false);
    EXPECT_TRUE(Shown("SalonGame/Salon/Tuto1"));
    EXPECT_FALSE(Shown("SalonGame/Salon/Title"));
    Run(5);
    EXPECT_EQ(chair->timeCnt, 30);
    ASSERT_TRUE(Tap("Salon/Tuto1"));
    EXPECT_TRUE(Shown("SalonGame/Salon/Tuto2"));
    EXPECT_EQ(chair->job, SalonOrder::kWash);
    EXPECT_TRUE(Singleton<game::SettingMng>::Instance().Value().SalonTuto());
    ASSERT_TRUE(Tap("Salon/Tuto2"));
    EXPECT_FALSE(Shown("SalonGame/Salon/Tuto2"));
    EXPECT_TRUE(Shown("SalonGame/Salon/Title"));
    EXPECT_NE(std::string("RBPYOGAD").find(chair->job), std::string::npos);
    Run(SalonBoard::kTitleSeconds + 1.05);
    EXPECT_EQ(chair->timeCnt, 29);
}

TEST_F(SalonGame, ShowerTiltsWhileItRunsAndStandsUpAgain) {
    LoadSalon();
    SkipTitle();
    GiveOrder('R');
    PressTimes("cut", 9);
    Press({"red", "wash"});
    AskBand(false);
    engine::GameObject* shower = station->shower.Get();
    ASSERT_TRUE(shower);
    EXPECT_FLOAT_EQ(shower->RotationZ(), 0);
    world->PointerDown(world->FindPath("SalonGame/Salon2/BtnShower")->WorldRect().Center());
    world->PointerUp(world->FindPath("SalonGame/Salon2/BtnShower")->WorldRect().Center());
    Run(kStep);
    EXPECT_FLOAT_EQ(shower->RotationZ(), Salon2Board::kShowerTilt);
    EXPECT_TRUE(Shown("SalonGame/Salon2/Water"));
    Run(0.2);
    EXPECT_FLOAT_EQ(shower->RotationZ(), 0);
    EXPECT_FALSE(Shown("SalonGame/Salon2/Water"));
}

TEST_F(SalonGame, ScissorsWobbleFromSideToSide) {
    LoadSalon();
    SkipTitle();
    engine::GameObject* scissors = world->FindPath("SalonGame/Salon/Scissors");
    Press({"cut"});
    EXPECT_FLOAT_EQ(scissors->RotationZ(), -15);
    Press({"cut"});
    EXPECT_FLOAT_EQ(scissors->RotationZ(), 0);
    Press({"cut"});
    EXPECT_FLOAT_EQ(scissors->RotationZ(), -15);
}

// After the help pages and a customer who went to the wash, the next one's clock runs from 30.
TEST_F(SalonGame, NextClockRunsAfterAWashedCustomer) {
    LoadSalon(false);
    ASSERT_TRUE(Tap("Salon/Tuto1"));
    ASSERT_TRUE(Tap("Salon/Tuto2"));
    SkipTitle();
    Serve('G');
    Run(1.1);
    ASSERT_EQ(chair->Serial(), 2);
    EXPECT_TRUE(chair->inPlay);
    Run(2.05);
    EXPECT_EQ(chair->timeCnt, 28);
}
// The stylist walks behind the chair from side to side while the customer waits: wherever it walks,
// the board with the order's progress is never drawn over it (and it never hides the board's
// progress by walking in front of it).
TEST_F(SalonGame, TheStylistNeverWalksUnderTheOrderBoard) {
    LoadSalon(false);
    ASSERT_TRUE(Tap("Salon/Tuto1"));
    ASSERT_TRUE(Tap("Salon/Tuto2"));
    SkipTitle();
    engine::GameObject* stylist = world->FindPath("SalonGame/Salon/Me");
    engine::GameObject* board = world->FindPath("SalonGame/Salon/Info");
    ASSERT_TRUE(stylist && board);
    ASSERT_TRUE(Shown("SalonGame/Salon/Info"));
    const float start = stylist->WorldRect().x;
    float right = start;
    bool back = false;
    // There and back again, and a little more.
    for (double t = 0; t < 9; t += kStep) {
        Run(kStep);
        const engine::Rect walker = stylist->WorldRect();
        right = std::max(right, walker.x);
        back = back || (right - start > 300 && walker.x - start < 1);
        if (!board->ActiveInHierarchy()) continue;
        ASSERT_FALSE(walker.Overlaps(board->WorldRect()))
            << "at " << t << " s the stylist at x " << walker.x << " (" << walker.w << " x " << walker.h << " from y "
            << walker.y << ") crosses the order board from y " << board->WorldRect().y;
    }
    // It did walk: the whole way to the right and back.
    EXPECT_GT(right - start, 300);
    EXPECT_TRUE(back);
}
}  // namespace
}  // namespace parttime::test
