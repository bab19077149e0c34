// The part-time screen as a player meets it: the job buttons, the friend choice with its marks, the
// two ways to go, the work board's countdown and video, the result board, the tickets coming back,
// the first-visit help and the back key. Every step presses the button a player presses.

#include "parttime/ParttimeMng.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "parttime/CharChoiceBoard.h"
#include "parttime/ParttimeTest.h"
#include "parttime/WorkBoard.h"

namespace parttime::test {
namespace {

using game::FriendType;
using game::Parttime;
using game::Singleton;

const std::string kOption = "Parttime/Option";
const std::string kChoice = "Parttime/Option/CharChoice";
const std::string kPage = "Parttime/Option/CharChoice/Card/Chars/PagesCharChoice(Clone)";

// The baseline lets each of the four friends go to any job: their values are 50 where 20 is
// needed, their happiness is 90 where 80 is needed, and there are 10 tickets. A test then changes
// only what it is about.
class ParttimeSceneTest : public ParttimeTest {
protected:
    void SetUp() override {
        ParttimeTest::SetUp();
        auto& setting = Singleton<game::SettingMng>::Instance().Value();
        // With a help still unseen, its panel would come up on the screen or on the friend choice.
        // The tests of the help set these flags back to false.
        setting.ParttimeTutoDone();
        setting.PartchooseTutoDone();
        SetRoster({FriendType::Dog, FriendType::Deer, FriendType::Rabbit, FriendType::Lesser});
        for (FriendType t : {FriendType::Dog, FriendType::Deer, FriendType::Rabbit, FriendType::Lesser})
            for (Parttime j : {Parttime::Babysitter, Parttime::Sandwich, Parttime::Delivery, Parttime::Salon}) SetValues(t, j, 50, 90);
        SetTickets(10);
    }
    static game::ParttimeData& Jobs() { return Singleton<game::ParttimeDataMng>::Instance().Value(); }
    static game::Inventory& Wallet() { return Singleton<game::InventoryMng>::Instance().Value(); }
    std::string Face(FriendType t) const { return kPage + "/" + std::string(game::Name(t)); }
    // The mark on a friend's face, by its tag: "" for none.
    std::string MarkOn(FriendType t) const {
        engine::GameObject* face = world->FindPath(Face(t));
        // Different from the empty text of an unmarked face, so a face missing from the page
        // cannot pass for a friend without a mark.
        if (!face) return "<no face>";
        // Marks are the tagged children. One that is being destroyed can still be listed as a
        // child, so it is skipped; otherwise a mark just taken away would still be reported.
        for (int i = 0; i < face->ChildCount(); ++i)
            if (face->Child(i)->Tag() != "Untagged" && !face->Child(i)->IsDestroying()) return face->Child(i)->Tag();
        return "";
    }
    bool Chosen(FriendType t) const {
        engine::GameObject* face = world->FindPath(Face(t));
        engine::GameObject* marker = face ? face->Find("Selected") : nullptr;
        return marker && !marker->IsDestroying();
    }
    CharChoiceBoard* Choice() const { return world->FindPath(kChoice)->GetComponent<CharChoiceBoard>(); }
    void OpenJob(const std::string& button) {
        // The assert leaves only this helper, not the test that called it: a failed tap is
        // reported here and the caller's own checks still run.
        ASSERT_TRUE(Tap(kOption + "/Btn" + button));
    }
};

TEST_F(ParttimeSceneTest, ANewRecordOpensTheFriendChoiceForEveryJobWithItsNote) {
    LoadScene("parttime_scene");
    const struct {
        const char* button;
        const char* note;
    } rows[] = {{"Babysitter", "배려심 20 이상인 친구만\n참여할 수 있어요!"},
                {"Sandwich", "자신감 20 이상인 친구만\n참여할 수 있어요!"},
                {"Delivery", "용기 20 이상인 친구만\n참여할 수 있어요!"},
                {"Salon", "호기심 20 이상인 친구만\n참여할 수 있어요!"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        OpenJob(row.button);
        EXPECT_TRUE(Shown(kChoice));
        EXPECT_FALSE(Shown(kOption + "/Work"));
        EXPECT_EQ(TextAt(kChoice + "/Card/Note"), row.note);
        // Closed in each round, so the next job's button is pressed on the bare screen and the
        // note has to be set again for that job.
        ASSERT_TRUE(Tap(kChoice + "/Card/BtnClose"));
        EXPECT_FALSE(Shown(kChoice));
    }
}

TEST_F(ParttimeSceneTest, FacesAreMarkedByTheFirstReasonTheFriendCannotGo) {
    struct Row {
        const char* what;
        int value;      // for the babysitter job
        int happiness;
        bool working;   // at the sandwich shop
        const char* mark;
    };
    // The reasons rank inactive, other, happy. At 19 the working friend is marked inactive, at 20
    // the same friend is marked other, and only a ready and free friend is judged by happiness,
    // where 79 is too low and 80 is enough.
    const Row rows[] = {
        {"not ready, though also working", 19, 90, true, "inactive"},
        {"ready and working", 20, 90, true, "other"},
        {"ready, free, 79 happy", 20, 79, false, "happy"},
        {"ready, free, 80 happy", 20, 80, false, ""},
        {"not ready and unhappy", 5, 10, false, "inactive"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetValues(FriendType::Dog, Parttime::Babysitter, row.value, row.happiness);
        // The job is written directly, and nullopt clears what the row before left. The scene is
        // loaded afterwards, so the marks are made from this row's data.
        Jobs().ChangeFrd(Parttime::Sandwich, row.working ? std::optional(FriendType::Dog) : std::nullopt);
        Jobs().ChangeTime(Parttime::Sandwich);
        LoadScene("parttime_scene");
        OpenJob("Babysitter");
        EXPECT_EQ(MarkOn(FriendType::Dog), row.mark);
        EXPECT_EQ(MarkOn(FriendType::Deer), "");
        // A marked friend is not chosen by a touch; an unmarked one is.
        ASSERT_TRUE(Tap(Face(FriendType::Dog)));
        EXPECT_EQ(Chosen(FriendType::Dog), std::string(row.mark).empty());
    }
}

TEST_F(ParttimeSceneTest, TouchingAMarkTellsWhenTheFriendIsBackOrHowHappyTheyAre) {
    SetValues(FriendType::Deer, Parttime::Babysitter, 50, 60);
    // Of the hour, 15.5 minutes are gone and 44:30 are left. A moment passes before the notice is
    // read and the started second is cut off, which gives 44:29.
    SendTo(Parttime::Salon, FriendType::Dog, 15.5);
    LoadScene("parttime_scene");
    OpenJob("Babysitter");
    ASSERT_TRUE(Tap(Face(FriendType::Dog)));
    EXPECT_TRUE(Shown(kChoice + "/Other"));
    EXPECT_EQ(TextAt(kChoice + "/Other/TimeText"), "00:44:29");
    EXPECT_EQ(world->FindPath(kChoice + "/Other/Image")->GetComponent<engine::Image>()->Sprite(), "img/parttime/sign/salon");
    Run(1.1);
    ASSERT_TRUE(Tap(kChoice + "/Other"));
    EXPECT_FALSE(Shown(kChoice + "/Other"));
    ASSERT_TRUE(Tap(Face(FriendType::Deer)));
    EXPECT_TRUE(Shown(kChoice + "/Happiness"));
    EXPECT_EQ(TextAt(kChoice + "/Happiness/HappyText"), "60");
    EXPECT_FALSE(Chosen(FriendType::Deer));
}

TEST_F(ParttimeSceneTest, CheeringUpForBerriesChoosesTheFriendOnlyWhenThePaymentGoesThrough) {
    SetValues(FriendType::Deer, Parttime::Babysitter, 50, 70);
    // 19 comes first because a refused payment leaves Deer at 70, so the second round starts from
    // the same happiness without setting it again.
    for (int berry : {19, 20}) {
        SCOPED_TRACE(std::to_string(berry) + " berries");
        // Taking out the whole balance first makes the amount exact, whatever the wallet held.
        Wallet().Sub(Wallet().Berry());
        Wallet().Add(berry);
        LoadScene("parttime_scene");
        OpenJob("Babysitter");
        ASSERT_TRUE(Tap(Face(FriendType::Deer)));
        ASSERT_TRUE(Tap(kChoice + "/Happiness/BtnBerry"));
        const bool paid = berry >= 20;
        EXPECT_EQ(Wallet().Berry(), paid ? 0 : 19);
        // A paid cheer adds 5, which leaves Deer at 75, still under the 80 below which a face is
        // marked. The friend is chosen and the mark goes all the same, so paying gets round the
        // limit for this choice.
        EXPECT_EQ(Met(FriendType::Deer)->status.happiness, paid ? 75 : 70);
        EXPECT_EQ(Chosen(FriendType::Deer), paid);
        EXPECT_EQ(Shown(kChoice + "/NeedBerry"), !paid);
        EXPECT_EQ(MarkOn(FriendType::Deer), paid ? "" : "happy");
        EXPECT_EQ(TextAt(kOption + "/MyBerry/Diff"), paid ? "-20" : "");
    }
}

TEST_F(ParttimeSceneTest, CheeringUpWithAVideoMakesTheFriendFullyHappyAndChosen) {
    SetValues(FriendType::Deer, Parttime::Babysitter, 50, 30);
    LoadScene("parttime_scene");
    // The ads are added once the scene is loaded, and a step passes before a board asks for one.
    // The reward, too, is checked only after a step.
    AddRewardingAds();
    Run(kStep);
    OpenJob("Babysitter");
    ASSERT_TRUE(Tap(Face(FriendType::Deer)));
    ASSERT_TRUE(Tap(kChoice + "/Happiness/BtnAd"));
    Run(kStep);
    EXPECT_EQ(Met(FriendType::Deer)->status.happiness, 100);
    EXPECT_TRUE(Chosen(FriendType::Deer));
    EXPECT_EQ(MarkOn(FriendType::Deer), "");
}

TEST_F(ParttimeSceneTest, GoingNeedsAFriendAndEnoughTicketsAndSpendsNothingOtherwise) {
    struct Row {
        const char* button;
        bool choose;
        int tickets;
        const char* notice;  // "" when the friend went
        int ticketsAfter;
    };
    // Going alone costs one ticket and going together two, so a single ticket is enough in the
    // last row and too few in the third. The first row has tickets to spare, so only the lack of a
    // friend can stop it.
    const Row rows[] = {
        {"BtnGoAlone", false, 5, "NeedSelect", 5},
        {"BtnGoAlone", true, 0, "NeedTicket", 0},
        {"BtnGoWith", true, 1, "NeedTicket", 1},
        {"BtnGoAlone", true, 1, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " with " + std::to_string(row.tickets));
        SetValues(FriendType::Dog, Parttime::Babysitter, 50, 90);
        Jobs().ChangeFrd(Parttime::Babysitter, std::nullopt);
        SetTickets(row.tickets);
        LoadScene("parttime_scene");
        OpenJob("Babysitter");
        if (row.choose) {
            ASSERT_TRUE(Tap(Face(FriendType::Dog)));
        }
        ASSERT_TRUE(Tap(kChoice + "/Card/" + row.button));
        EXPECT_EQ(Wallet().Ticket(), row.ticketsAfter);
        const bool went = std::string(row.notice).empty();
        if (!went) {
            EXPECT_TRUE(Shown(kChoice + "/" + row.notice));
        }
        // The 5 happiness are taken on leaving, along with the ticket; a refused try leaves the
        // happiness as it was.
        EXPECT_EQ(Met(FriendType::Dog)->status.happiness, went ? 85 : 90);
        EXPECT_EQ(Jobs().BabysitterFrd() != nullptr, went);
        EXPECT_EQ(Shown(kChoice), !went);
        EXPECT_EQ(TextAt(kOption + "/Ticket"), std::to_string(row.ticketsAfter));
    }
}

TEST_F(ParttimeSceneTest, GoingTogetherSpendsTwoTicketsAndOpensTheGameWhereThereIsOne) {
    SetTickets(2);
    // With 3 happiness, touching the face leads to the happiness board instead of choosing Dog.
    // The video lifts Dog to 100 and leaving takes 5, hence the 95 below.
    SetValues(FriendType::Dog, Parttime::Babysitter, 50, 3);
    Met(FriendType::Dog)->AddHappiness(0);
    LoadScene("parttime_scene");
    AddRewardingAds();
    OpenJob("Babysitter");
    ASSERT_TRUE(Tap(Face(FriendType::Dog)));
    ASSERT_TRUE(Tap(kChoice + "/Happiness/BtnAd"));
    Run(kStep);
    ASSERT_TRUE(Chosen(FriendType::Dog));
    ASSERT_TRUE(Tap(kChoice + "/Card/BtnGoWith"));
    Run(kStep);
    EXPECT_EQ(Wallet().Ticket(), 0);
    EXPECT_EQ(Met(FriendType::Dog)->status.happiness, 95);
    EXPECT_EQ(Jobs().BabysitterFrd()->type, FriendType::Dog);
    EXPECT_TRUE(Shown("Babysitter/Board")) << "the babysitter game is open";
}

TEST_F(ParttimeSceneTest, GoingTogetherOpensEachJobsGameForTwoTickets) {
    for (Parttime job : {Parttime::Sandwich, Parttime::Delivery, Parttime::Salon, Parttime::Babysitter}) {
        SCOPED_TRACE(game::Name(job));
        SetTickets(4);
        // Each round clears the jobs. Dog and Rabbit go twice each, and a friend still at work
        // from an earlier round would be marked other and could not be chosen.
        for (Parttime j : {Parttime::Babysitter, Parttime::Sandwich, Parttime::Delivery, Parttime::Salon}) Jobs().ChangeFrd(j, std::nullopt);
        LoadScene("parttime_scene");
        OpenJob(std::string(game::Name(job)));
        // Each trip takes 5 happiness, so two friends share the four trips and start theirs at 90
        // and 85. One friend alone would begin the fourth at 75, under the 80 needed.
        const FriendType who = job == Parttime::Babysitter || job == Parttime::Delivery ? FriendType::Dog : FriendType::Rabbit;
        ASSERT_TRUE(Tap(Face(who)));
        ASSERT_TRUE(Tap(kChoice + "/Card/BtnGoWith"));
        Run(kStep);
        EXPECT_EQ(world->SceneName(), game::FactsOf(job).scene);
        EXPECT_EQ(Wallet().Ticket(), 2);
        EXPECT_EQ(Jobs().Frd(job)->type, who);
    }
}

TEST_F(ParttimeSceneTest, AFriendSentAloneCountsDownOnTheWorkBoardAndComesBackWithTheirEarnings) {
    SetValues(FriendType::Dog, Parttime::Babysitter, 85, 90);
    LoadScene("parttime_scene");
    OpenJob("Babysitter");
    ASSERT_TRUE(Tap(Face(FriendType::Dog)));
    ASSERT_TRUE(Tap(kChoice + "/Card/BtnGoAlone"));
    EXPECT_EQ(Jobs().BabysitterFrd()->type, FriendType::Dog);
    // The same friend cannot hold a second job; another friend can.
    OpenJob("Sandwich");
    EXPECT_EQ(MarkOn(FriendType::Dog), "other");
    EXPECT_EQ(MarkOn(FriendType::Deer), "");
    ASSERT_TRUE(Tap(kChoice + "/Card/BtnClose"));

    // A started minute counts as a whole one: after 29.5 minutes 30.5 are left and the board says
    // 31, and after 0.05 it says 60. At exactly 60 it says 1 and not 0.
    const struct {
        double minutesIn;
        const char* shown;
    } rows[] = {{0.05, "돌아올 때까지\n60분 남았어요!"}, {29.5, "돌아올 때까지\n31분 남았어요!"}, {60, "돌아올 때까지\n1분 남았어요!"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.minutesIn);
        // Sending the friend again with a start in the past tests the hour's countdown without
        // running it.
        SendTo(Parttime::Babysitter, FriendType::Dog, row.minutesIn);
        OpenJob("Babysitter");
        EXPECT_TRUE(Shown(kOption + "/Work/Card/Babysitter"));
        EXPECT_FALSE(Shown(kOption + "/Work/Card/Sandwich"));
        EXPECT_EQ(TextAt(kOption + "/Work/Card/Babysitter"), row.shown);
        EXPECT_NE(world->FindPath(kOption + "/Work/Card/Babysitter/Dog"), nullptr) << "the friend's face";
        ASSERT_TRUE(Tap(kOption + "/Work/Card/BtnClose"));
        EXPECT_FALSE(Shown(kOption + "/Work"));
    }
    // Past the hour the job's button opens the result board: 20 berries, the bonus of 15, one item.
    SendTo(Parttime::Babysitter, FriendType::Dog, 61);
    // Wallet and quest are read before the button is pressed, because opening the result board is
    // what pays. Dog's value of 85 gives 15 on top of the 20 berries, which makes 35.
    const int berry = Wallet().Berry();
    const int quest = Met(FriendType::Dog)->quest[0][0]->done;
    OpenJob("Babysitter");
    EXPECT_TRUE(Shown(kOption + "/Done"));
    EXPECT_EQ(Wallet().Berry(), berry + 35);
    EXPECT_EQ(TextAt(kOption + "/Done/Card/Get"), "+ 35베리");
    EXPECT_TRUE(Shown(kOption + "/Done/Card/ItemGet/1"));
    EXPECT_EQ(TextAt(kOption + "/MyBerry/Num"), std::to_string(berry + 35));
    EXPECT_EQ(Met(FriendType::Dog)->quest[0][0]->done, quest + 1);
    EXPECT_EQ(Jobs().BabysitterFrd(), nullptr);
    // Closing it lands on the choice for the same job, the friend free again.
    ASSERT_TRUE(Tap(kOption + "/Done/Card/BtnOk"));
    EXPECT_FALSE(Shown(kOption + "/Done"));
    EXPECT_TRUE(Shown(kChoice));
    EXPECT_EQ(TextAt(kChoice + "/Card/Note"), "배려심 20 이상인 친구만\n참여할 수 있어요!");
    // The one trip took Dog from 90 to 85, still not under 80, so no happy mark takes the place of
    // the other mark.
    EXPECT_EQ(MarkOn(FriendType::Dog), "");
}

TEST_F(ParttimeSceneTest, TheWorkBoardsVideoBringsTheFriendOfTheJobShownBackAtOnce) {
    // Two friends are away at once, so a video that ended the wrong job, or both, would show up in
    // the checks of DeliveryDone and SalonDone.
    SendTo(Parttime::Delivery, FriendType::Rabbit, 5);
    SendTo(Parttime::Salon, FriendType::Deer, 5);
    LoadScene("parttime_scene");
    AddRewardingAds();
    Run(kStep);
    OpenJob("Delivery");
    ASSERT_TRUE(Tap(kOption + "/Work/Card/BtnAd"));
    Run(kStep);
    EXPECT_TRUE(Jobs().DeliveryDone());
    EXPECT_FALSE(Jobs().SalonDone());
    // The work board is still open after the video; the result board comes with the next press of
    // the job's button.
    ASSERT_TRUE(Tap(kOption + "/Work/Card/BtnClose"));
    OpenJob("Delivery");
    EXPECT_TRUE(Shown(kOption + "/Done"));
}

// Both video buttons of the screen, opened as a player opens them, are drawn in the proportions of
// their pictures: a pill picture pulled out to a long bar flattens its round ends into an oval.
TEST_F(ParttimeSceneTest, TheVideoButtonsAreDrawnInTheProportionsOfTheirPictures) {
    // Two set-ups for two boards: Deer's 30 happiness leads to the happiness board, and Rabbit
    // being away leads to the work board.
    SetValues(FriendType::Deer, Parttime::Babysitter, 50, 30);
    SendTo(Parttime::Delivery, FriendType::Rabbit, 5);
    LoadScene("parttime_scene");
    Run(kStep);
    // The asserts inside leave only this lambda, so the second button is still checked when the
    // first one fails.
    const auto expectProportions = [&](const std::string& path) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Shown(path));
        engine::GameObject* button = world->FindPath(path);
        const auto* image = button->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        const std::optional<engine::Vec2> picture = engine::Resources::NativeSize(image->Sprite());
        ASSERT_TRUE(picture);
        const engine::Rect drawn = button->WorldRect();
        // Dividing the two width-to-height ratios drops the scale, so a button may be larger or
        // smaller than its picture. A picture of 200 by 100 drawn 100 by 50 gives 1, while drawn
        // 300 by 100 it gives 1.5 and fails.
        EXPECT_NEAR((drawn.w / drawn.h) / (picture->x / picture->y), 1.0, 0.1)
            << image->Sprite() << " is " << picture->x << " x " << picture->y << ", drawn " << drawn.w << " x " << drawn.h;
    };
    OpenJob("Delivery");
    expectProportions(kOption + "/Work/Card/BtnAd");
    ASSERT_TRUE(Tap(kOption + "/Work/Card/BtnClose"));
    OpenJob("Babysitter");
    ASSERT_TRUE(Tap(Face(FriendType::Deer)));
    expectProportions(kChoice + "/Happiness/BtnAd");
}

TEST_F(ParttimeSceneTest, TicketsComeBackForTheTimeAwayWithinTheirLimits) {
    struct Row {
        const char* what;
        double minutesAway;
        int held;
        int shown;        // on opening
        int held2;        // after the next live ticket
        double nextAfter;  // minutes after opening
    };
    // Each full ten minutes away bring a ticket, at most 10 for one absence and only up to 15
    // held: 25 minutes turn 3 into 5, and three hours turn 0 into 10 and 8 into 15. Where tickets
    // were added, the wait starts over at ten minutes. Where none were, the time already passed
    // counts: 5 minutes are left after 25 with 15 held, and 3 after 7.
    const Row rows[] = {
        {"25 minutes, 3 held", 25, 3, 5, 6, 10},
        {"25 minutes, 15 held", 25, 15, 15, 16, 5},
        {"3 hours, none held", 180, 0, 10, 11, 10},
        {"3 hours, 8 held", 180, 8, 15, 16, 10},
        {"7 minutes", 7, 4, 4, 5, 3},
        {"1200 held", 0.5, 1200, 999, 1201, 9.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetTickets(row.held);
        auto& time = Singleton<game::TimeMng>::Instance();
        // The time away is made by moving the ticket time back. This is done and saved before the
        // scene loads, because the tickets for it are counted on opening.
        time.Value().ticketTime = engine::Clock::Now() - engine::TimeSpan::FromMinutes(row.minutesAway);
        time.Save();
        LoadScene("parttime_scene");
        EXPECT_EQ(TextAt(kOption + "/Ticket"), std::to_string(row.shown));
        // Label and wallet agree except in the last row, where 1200 held are shown as 999 on
        // opening.
        EXPECT_EQ(Wallet().Ticket(), std::min(row.shown, 1200) == 999 ? 1200 : row.shown);
        // Stops two seconds short of the ticket and then runs three, so the ticket has to come
        // within that window. For a wait of ten minutes these are 598 and 601 seconds.
        Run(row.nextAfter * 60 - 2, 1.0);
        EXPECT_EQ(Wallet().Ticket(), row.held2 - 1) << "not before its time";
        Run(3, 1.0);
        EXPECT_EQ(Wallet().Ticket(), row.held2);
        EXPECT_EQ(TextAt(kOption + "/Ticket"), std::to_string(row.held2));
        // Then one every ten minutes, past 15 as well.
        Run(600, 1.0);
        EXPECT_EQ(Wallet().Ticket(), row.held2 + 1);
    }
}

TEST_F(ParttimeSceneTest, TheFirstVisitShowsTheHelpAndIsRecordedOnce) {
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    // SetUp has marked both helps as seen; clearing the flags brings the first visit back.
    setting.parttimeTuto = false;
    setting.partchooseTuto = false;
    ASSERT_FALSE(Singleton<game::TraceMng>::Instance().Value().ArbeitF());
    LoadScene("parttime_scene");
    EXPECT_TRUE(Shown(kOption + "/Tuto"));
    EXPECT_TRUE(Singleton<game::TraceMng>::Instance().Value().ArbeitF());
    Run(1.1);
    ASSERT_TRUE(Tap(kOption + "/Tuto"));
    OpenJob("Babysitter");
    EXPECT_TRUE(Shown(kOption + "/CharTuto"));
    // The second load opens the screen anew with the same settings, which shows that both helps
    // stay away because they were recorded and not because their panels were closed.
    LoadScene("parttime_scene");
    EXPECT_FALSE(Shown(kOption + "/Tuto"));
    OpenJob("Babysitter");
    EXPECT_FALSE(Shown(kOption + "/CharTuto"));
}

TEST_F(ParttimeSceneTest, TheBackKeyClosesTheBoardsAndTheMapLeadsBackToTheJobs) {
    // The unseen help serves as a telltale: if closing the map opened the choice by mistake, the
    // help would come up and this flag would be set.
    Singleton<game::SettingMng>::Instance().Value().partchooseTuto = false;
    LoadScene("parttime_scene");
    // Closing a result board that was never opened leads nowhere: no choice and no help come up.
    Run(kStep);
    // The key is held for a step so that the screen can notice it, then released, which makes the
    // hold further down a new press.
    world->SetBackHeld(true);
    Run(kStep);
    world->SetBackHeld(false);
    EXPECT_FALSE(Shown(kChoice));
    ASSERT_TRUE(Tap("Map/MapPanel/BtnClose"));
    EXPECT_FALSE(Shown(kChoice));
    EXPECT_FALSE(Shown(kOption + "/CharTuto"));
    EXPECT_FALSE(Singleton<game::SettingMng>::Instance().Value().PartchooseTuto()) << "the choice's help is still to come";
    Run(0.5);
    OpenJob("Babysitter");
    EXPECT_TRUE(Shown(kOption + "/CharTuto"));
    Run(1.1);
    ASSERT_TRUE(Tap(kOption + "/CharTuto"));
    // One press does two things here: the choice closes, and the map takes the place of the whole
    // part-time screen.
    world->SetBackHeld(true);
    Run(kStep);
    world->SetBackHeld(false);
    Run(kStep);
    EXPECT_FALSE(Shown(kChoice));
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_FALSE(Shown("Parttime"));
    ASSERT_TRUE(Tap("Map/MapPanel/BtnClose"));
    EXPECT_TRUE(Shown(kOption));
    EXPECT_TRUE(Shown(kOption + "/BtnBabysitter"));
    // Buttons that are merely visible do not prove enough, so a job has to open its choice again
    // after the trip to the map.
    OpenJob("Babysitter");
    EXPECT_TRUE(Shown(kChoice));
}

}  // namespace
}  // namespace parttime::test
