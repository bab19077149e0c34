// The sandwich game played as a player plays it: what falls is caught by the top of the stack and
// stacked in recipe order, a wrong ingredient throws the stack away, a drop numbered before the last
// catch falls through; the clock, the pay by level, the pause (which keeps the drop number) and the
// help pages.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "parttime/ParttimeTest.h"
#include "parttime/SandwichBoard.h"
#include "ui/Movement.h"

namespace parttime::test {
namespace {

using engine::GameObject;
using game::Singleton;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kBoard = "Sandwich/Board";

class SandwichGameTest : public ParttimeTest {
protected:
    void SetUp() override {
        ParttimeTest::SetUp();
        engine::Random::Seed(11);
        SetRoster({game::FriendType::Rabbit});
        SetValues(game::FriendType::Rabbit, game::Parttime::Sandwich, 85);  // a bonus of 15
        SendTo(game::Parttime::Sandwich, game::FriendType::Rabbit);
    }

    // The scene with its help seen (or not), after the level's banner is gone and the first
    // ingredient has dropped.
    void Start(bool helpSeen = true) {
        auto& setting = Singleton<game::SettingMng>::Instance().Value();
        if (helpSeen) setting.SandTutoDone();
        LoadScene("sandwich_scene");
        board = world->FindPath(kBoard)->GetComponent<SandwichBoard>();
        ASSERT_NE(board, nullptr);
        if (helpSeen) Until([&] { return !board->isNew; }, 5);
    }

    // Pauses the game and clears what is falling, so that only the test's own drops fall.
    void Freeze() {
        Back();
        ASSERT_TRUE(board->isPause);
        GameObject* falling = world->FindPath(std::string(kBoard) + "/Ingredient");
        for (int i = 0; i < falling->ChildCount(); ++i) falling->Child(i)->SetActive(false);
    }

    // The fourth sandwich stacked under a pause, up to its success banner.
    void StackTheLastSandwich() {
        Start();
        Freeze();
        board->level = 3;
        board->order = 3;
        for (char d : std::string("0123536")) Drop(d, board->dropCount++);
        Drop('7', board->dropCount++, false);
        ASSERT_TRUE(Until([&] { return board->levelClear; }, 3));
        ASSERT_TRUE(Shown(std::string(kBoard) + "/Success"));
    }

    // Drops the ingredient `digit` numbered `number` from the top, over the paper, and lets it fall
    // the whole way (or only starts it), as the dropper drops one.
    GameObject* Drop(char digit, int number, bool wholeWay = true) {
        GameObject* parent = world->FindPath(std::string(kBoard) + "/Ingredient");
        GameObject* paper = world->FindPath(std::string(kBoard) + "/Play");
        GameObject* ing = world->Instantiate(std::string("prefab/parttime/sandwich/") + digit, parent);
        ing->SetName(std::string(1, digit) + std::to_string(number));
        const float x = paper->LocalPosition().x;
        ing->SetLocalPosition(engine::Vec2{x, ing->LocalPosition().y});
        const engine::ObjectId id = ing->Id();
        ing->GetComponent<ui::Movement>()->MoveStart(ing->LocalPosition(), {x, -1000}, [id] {
            if (GameObject* o = id.Get()) o->SetActive(false);
        }, SandwichBoard::kFallSpeed);
        if (wholeWay) Run(2.6, kFrame);
        return id.Get();
    }

    // The layers on the paper, bottom first, by digit.
    std::string Stacked() const {
        std::string s;
        GameObject* paper = world->FindPath(std::string(kBoard) + "/Play");
        for (int i = 0; i < paper->ChildCount(); ++i)
            if (GameObject* c = paper->Child(i); c->Name() != "Bg" && !c->IsDestroying()) s += c->Name()[0];
        return s;
    }

    // The objects on the paper that catch.
    std::vector<std::string> Catchers() const {
        std::vector<std::string> out;
        GameObject* paper = world->FindPath(std::string(kBoard) + "/Play");
        for (int i = 0; i < paper->ChildCount(); ++i)
            if (GameObject* c = paper->Child(i); c->Tag() == "stack" && !c->IsDestroying()) out.push_back(c->Name());
        return out;
    }

    SandwichBoard* board = nullptr;
};

struct CatchCase {
    const char* what;
    int level;
    int order;
    std::vector<std::pair<char, int>> drops;  // digit and drop number, in the order they fall
    std::string stacked;                      // what stays on the paper
    bool cleared;                             // the sandwich is finished
};

TEST_F(SandwichGameTest, WhatFallsOnTheStackIsStackedInRecipeOrderAndAWrongOneThrowsItAway) {
    const CatchCase cases[] = {
        {"the recipe in order finishes the sandwich", 0, 3, {{'0', 0}, {'1', 1}, {'5', 2}, {'6', 3}, {'7', 4}}, "01567", true},
        {"a wrong third ingredient throws the stack away", 0, 3, {{'0', 0}, {'1', 1}, {'6', 2}}, "", false},
        {"after a wrong one the stack starts again", 0, 3, {{'0', 0}, {'1', 1}, {'6', 2}, {'0', 3}, {'1', 4}}, "01", false},
        {"a wrong first ingredient leaves the paper bare", 0, 3, {{'1', 0}}, "", false},
        {"a drop numbered before the last catch falls through", 0, 3, {{'0', 5}, {'1', 3}}, "0", false},
        {"a drop numbered as the last catch falls through", 0, 3, {{'0', 5}, {'1', 5}}, "0", false},
        {"a late drop after a wrong one falls through too", 0, 3, {{'0', 0}, {'6', 4}, {'0', 2}, {'0', 5}}, "0", false},
        {"digit 3 twice, with 5 between them", 3, 3, {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'5', 4}, {'3', 5}, {'6', 6}, {'7', 7}},
         "01235367", true},
        {"a 6 where the second 3 belongs", 3, 3, {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'5', 4}, {'6', 5}}, "", false},
        {"the longest recipe needs all eight", 3, 0, {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}}, "0123456", false},
    };
    for (const CatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        Freeze();
        board->level = c.level;
        board->order = c.order;
        for (auto [digit, number] : c.drops) Drop(digit, number);
        EXPECT_EQ(Stacked(), c.stacked);
        EXPECT_EQ(board->levelClear, c.cleared);
        if (!c.cleared) {
            EXPECT_EQ(board->stackN, static_cast<int>(c.stacked.size()));
            // Only the top of the stack catches, or the bare paper.
            const std::vector<std::string> top = {c.stacked.empty() ? "Bg" : world->FindPath(std::string(kBoard) + "/Play")->LastChild()->Name()};
            EXPECT_EQ(Catchers(), top);
        } else {
            EXPECT_TRUE(Catchers().empty()) << "the finished sandwich still catches";
        }
        // Each layer sits on the one below it: its box starts where the lower one's ends.
        GameObject* paper = world->FindPath(std::string(kBoard) + "/Play");
        for (int i = 1; i < paper->ChildCount(); ++i) {
            GameObject* low = paper->Child(i - 1);
            GameObject* high = paper->Child(i);
            const auto* lb = low->GetComponent<engine::BoxCollider>();
            const auto* hb = high->GetComponent<engine::BoxCollider>();
            EXPECT_NEAR(low->LocalPosition().y + lb->Offset().y + lb->Size().y / 2, high->LocalPosition().y + hb->Offset().y - hb->Size().y / 2, 0.01f)
                << high->Name() << " on " << low->Name();
            EXPECT_FLOAT_EQ(high->LocalPosition().x, 0);
        }
    }
}

TEST_F(SandwichGameTest, TheFourthSandwichWinsThreeSecondsLaterAndPaysFortyBerriesAndThreeItems) {
    const int berry = Singleton<game::InventoryMng>::Instance().Value().Berry();
    StackTheLastSandwich();
    // The test's drops fell under a pause: the player plays on under the banner.
    ASSERT_TRUE(Press(std::string(kBoard) + "/Pause/BtnPlay"));
    Run(2.9, kFrame);
    EXPECT_FALSE(board->result) << "ended before its three seconds";
    Run(0.1, kFrame);
    ASSERT_TRUE(board->result);
    EXPECT_EQ(*board->result, (JobGameResult{game::Parttime::Sandwich, true, 3, 40}));
    EXPECT_TRUE(Shown("Sandwich/GameDone"));
    EXPECT_FALSE(Shown(kBoard));
    EXPECT_FALSE(Shown("Sandwich/GameDone/FailReason"));
    EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), berry + 40 + 15);
    EXPECT_FALSE(Singleton<game::ParttimeDataMng>::Instance().Value().SandwichFrd()) << "the job is not freed";
}

// Paused under the success banner, the won game waits for the player: its result never opens under
// the pause panel, and it opens as soon as the player plays on.
TEST_F(SandwichGameTest, AWinPausedUnderItsBannerEndsWhenThePlayerPlaysOn) {
    StackTheLastSandwich();
    Run(5, kFrame);
    EXPECT_FALSE(board->result);
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Pause"));
    ASSERT_TRUE(Press(std::string(kBoard) + "/Pause/BtnPlay"));
    Run(kFrame, kFrame);
    ASSERT_TRUE(board->result);
    EXPECT_TRUE(board->result->success);
    EXPECT_TRUE(Shown("Sandwich/GameDone"));
}

TEST_F(SandwichGameTest, TheClockShowsTheLastFiveSecondsBigAndTheGameIsLostASecondAfterZero) {
    Start();
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), "00:30");
    EXPECT_EQ(TextAt(std::string(kBoard) + "/TimeAttack"), "");
    Run(20, kFrame);
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), "00:10");
    EXPECT_EQ(TextAt(std::string(kBoard) + "/TimeAttack"), "");
    Run(1, kFrame);
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), "00:09");
    Run(4, kFrame);
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), "00:05");
    EXPECT_EQ(TextAt(std::string(kBoard) + "/TimeAttack"), "5");
    Run(5, kFrame);
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), "00:00");
    EXPECT_EQ(TextAt(std::string(kBoard) + "/TimeAttack"), "0");
    Run(0.9, kFrame);
    EXPECT_FALSE(board->result);
    Run(0.15, kFrame);
    ASSERT_TRUE(board->result) << "still playing at " << TextAt(std::string(kBoard) + "/Time");
    EXPECT_EQ(*board->result, (JobGameResult{game::Parttime::Sandwich, false, 0, 15}));
    EXPECT_EQ(TextAt(std::string(kBoard) + "/TimeAttack"), "");
    EXPECT_TRUE(Shown("Sandwich/GameDone/FailReason"));
    EXPECT_EQ(TextAt("Sandwich/GameDone/FailReason"), "시간 초과!");
}

struct PayCase {
    int level;
    int items;
    int berry;
};

TEST_F(SandwichGameTest, ALostGamePaysByTheLevelReachedPlusTheFriendsBonus) {
    const PayCase cases[] = {{0, 0, 15}, {1, 1, 20}, {2, 1, 25}, {3, 2, 30}};
    for (const PayCase& c : cases) {
        SCOPED_TRACE("lost at level " + std::to_string(c.level + 1));
        SendTo(game::Parttime::Sandwich, game::FriendType::Rabbit);
        Start();
        Freeze();
        // Finish the sandwiches of the levels before, then let the clock run out.
        while (board->level < c.level) {
            const int level = board->level;
            for (char d : board->Recipe()) Drop(d, board->dropCount++);
            ASSERT_TRUE(Until([&] { return board->level == level + 1 && !board->levelClear && !board->isNew; }, 8));
        }
        ASSERT_TRUE(Press(std::string(kBoard) + "/Pause/BtnPlay"));
        const auto& wallet = Singleton<game::InventoryMng>::Instance().Value();
        const int berry = wallet.Berry();
        int items = 0;
        wallet.ForEach([&items](game::ItemType, const game::ItemInfo& i) { items += i.cnt; });
        ASSERT_TRUE(Until([&] { return board->result.has_value(); }, 33));
        EXPECT_EQ(*board->result, (JobGameResult{game::Parttime::Sandwich, false, c.items, c.berry}));
        EXPECT_EQ(wallet.Berry(), berry + c.berry + 15);
        int after = 0;
        wallet.ForEach([&after](game::ItemType, const game::ItemInfo& i) { after += i.cnt; });
        EXPECT_EQ(after, items + c.items);
        EXPECT_EQ(TextAt("Sandwich/GameDone/Done/Card/Get"), "+ " + std::to_string(c.berry + 15) + "베리");
    }
}

TEST_F(SandwichGameTest, APauseFreezesTheGameAndTheDropNumberGoesOnSoWhatFallsAfterItIsCaught) {
    Start();
    // Play until the paper has caught something, then pause.
    ASSERT_TRUE(Until([&] { return board->prevIng.has_value() && board->dropCount > 3; }, 10));
    const int caught = SandwichBoard::DropNumber(*board->prevIng);
    const int next = board->dropCount;
    Back();
    ASSERT_TRUE(Shown(std::string(kBoard) + "/Pause"));
    const std::string time = TextAt(std::string(kBoard) + "/Time");
    GameObject* falling = world->FindPath(std::string(kBoard) + "/Ingredient");
    std::vector<std::pair<engine::ObjectId, float>> where;
    for (int i = 0; i < falling->ChildCount(); ++i)
        if (falling->Child(i)->ActiveSelf()) where.emplace_back(falling->Child(i)->Id(), falling->Child(i)->LocalPosition().y);
    const int children = falling->ChildCount();
    Run(3, kFrame);
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), time);
    EXPECT_EQ(falling->ChildCount(), children) << "the dropper went on during the pause";
    for (auto [id, y] : where) EXPECT_FLOAT_EQ(id.Get()->LocalPosition().y, y) << id.Get()->Name() << " fell during the pause";
    // The pause panel's button goes on from the same second.
    ASSERT_TRUE(Press(std::string(kBoard) + "/Pause/BtnPlay"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/Pause"));
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), time);
    ASSERT_EQ(falling->ChildCount(), children + 1);
    GameObject* first = falling->LastChild();
    EXPECT_EQ(SandwichBoard::DropNumber(first->Name()), next) << "the drop number started again after the pause";
    EXPECT_GT(SandwichBoard::DropNumber(first->Name()), caught);
    // Slide the paper under it: it is caught, right or wrong.
    GameObject* paper = world->FindPath(std::string(kBoard) + "/Play");
    const engine::Vec2 from = paper->WorldRect().Center();
    world->PointerDown(from);
    Run(kFrame, kFrame);
    const float x = first->WorldPosition().x;
    for (int k = 1; k <= 5; ++k) {
        world->PointerMove({from.x + (x - from.x) * k / 5, from.y});
        Run(kFrame, kFrame);
    }
    EXPECT_NEAR(paper->WorldPosition().x, x, 0.5f);
    const std::string name = first->Name();
    ASSERT_TRUE(Until([&] { return board->prevIng == name || !first->ActiveSelf(); }, 3));
    world->PointerUp({x, from.y});
    EXPECT_EQ(board->prevIng, name) << name << " fell through the stack";
}

TEST_F(SandwichGameTest, ContinuingDuringTheSuccessBannerStartsNoClockBeforeTheNextLevel) {
    Start();
    Freeze();
    board->order = 3;
    for (char d : std::string("01567")) Drop(d, board->dropCount++);
    ASSERT_TRUE(board->levelClear);
    ASSERT_TRUE(Press(std::string(kBoard) + "/Pause/BtnPlay"));
    GameObject* falling = world->FindPath(std::string(kBoard) + "/Ingredient");
    const int children = falling->ChildCount();
    const std::string time = TextAt(std::string(kBoard) + "/Time");
    Run(1.5, kFrame);
    EXPECT_EQ(falling->ChildCount(), children) << "ingredients fall under the success banner";
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), time) << "the old level's clock runs on";
    ASSERT_TRUE(Until([&] { return board->level == 1 && !board->levelClear && !board->isNew; }, 6));
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), "00:30");
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Level/LevelText"), "2 단계");
    EXPECT_FALSE(board->result);
}

TEST_F(SandwichGameTest, TheTwoHelpPagesComeFirstOnceAndTheSecondMarksThemSeen) {
    Start(false);
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Tuto1"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/Level"));
    // The back key over the help pauses nothing that runs, and going on starts no clock.
    Back();
    ASSERT_TRUE(Press(std::string(kBoard) + "/Pause/BtnPlay"));
    Run(3, kFrame);
    EXPECT_EQ(world->FindPath(std::string(kBoard) + "/Ingredient")->ChildCount(), 0);
    EXPECT_FALSE(board->result);
    ASSERT_TRUE(Press(std::string(kBoard) + "/Tuto1/BtnOk"));
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Tuto2"));
    EXPECT_FALSE(Singleton<game::SettingMng>::Instance().Value().SandTuto());
    ASSERT_TRUE(Press(std::string(kBoard) + "/Tuto2/BtnOk"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/Tuto2"));
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Level"));
    auto saved = game::SaveLoadMng::LoadSetting();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->sandTuto);
    ASSERT_TRUE(Until([&] { return !board->isNew; }, 4));
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Time"), "00:30");
}

}  // namespace
}  // namespace parttime::test
