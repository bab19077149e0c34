// The delivery game played as a player plays it: a tap on the truck of the lowest parcel loads it, a
// wrong tap blocks the buttons for half a second, the parcels of each level slide at the level's
// speed and the game is lost when the lowest reaches the bottom; the drive-off between levels, the
// pause, the win and the pay.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/SettingMng.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "parttime/DeliveryBoard.h"
#include "parttime/ParttimeTest.h"

namespace parttime::test {
namespace {

using engine::GameObject;
using game::Singleton;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kBoard = "Delivery/Board";

class DeliveryGameTest : public ParttimeTest {
protected:
    void SetUp() override {
        ParttimeTest::SetUp();
        engine::Random::Seed(5);
        SetRoster({game::FriendType::Dog});
        SetValues(game::FriendType::Dog, game::Parttime::Delivery, 60);  // a bonus of 10
        SendTo(game::Parttime::Delivery, game::FriendType::Dog);
    }

    void Start(bool helpSeen = true) {
        if (helpSeen) Singleton<game::SettingMng>::Instance().Value().DeliTutoDone();
        LoadScene("delivery_scene");
        board = world->FindPath(kBoard)->GetComponent<DeliveryBoard>();
        ASSERT_NE(board, nullptr);
    }

    // Runs until the next column stands on the belt.
    bool Column() { return Until([&] { return !board->boxes.empty(); }, 8); }

    // The truck the lowest parcel shows.
    int LowestTruck() const {
        GameObject* lowest = world->FindPath(std::string(kBoard) + "/Box")->Child(board->clearCnt);
        const std::string& sprite = lowest->GetComponent<engine::Image>()->Sprite();
        return sprite.back() - '0';
    }

    bool TapTruck(int truck) { return Press(std::string(kBoard) + "/Btns/Btn" + std::to_string(truck)); }

    // Loads every parcel of the column on its truck.
    void LoadColumn() {
        while (!board->boxes.empty() && !board->result) ASSERT_TRUE(TapTruck(LowestTruck()));
    }

    DeliveryBoard* board = nullptr;
};

struct LevelCase {
    int level;
    int parcels;
    float speed;     // interface units per second
    double seconds;  // until the lowest parcel reaches the bottom
    int items;       // pay of a game lost there
    int berry;
};

TEST_F(DeliveryGameTest, EachLevelsColumnSlidesAtItsSpeedAndIsLostWhenTheLowestReachesTheBottom) {
    const LevelCase cases[] = {
        {0, 15, 237, 6.67, 0, 15}, {1, 17, 316, 5, 1, 15},    {2, 19, 395, 4, 1, 20},  {3, 21, 474, 3.33, 2, 20},
        {4, 23, 553, 2.86, 2, 25}, {5, 25, 632, 2.5, 2, 30}, {6, 27, 711, 2.22, 2, 35}, {7, 29, 790, 2, 3, 36},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level + 1));
        SendTo(game::Parttime::Delivery, game::FriendType::Dog);
        Start();
        for (int l = 0; l < c.level; ++l) {
            ASSERT_TRUE(Column());
            LoadColumn();
        }
        ASSERT_TRUE(Column());
        ASSERT_EQ(board->level, c.level);
        EXPECT_EQ(static_cast<int>(board->boxes.size()), c.parcels);
        GameObject* column = world->FindPath(std::string(kBoard) + "/Box");
        EXPECT_EQ(column->ChildCount(), board->needClear);
        GameObject* lowest = column->Child(board->clearCnt);
        GameObject* top = column->LastChild();
        EXPECT_FLOAT_EQ(top->LocalPosition().y - lowest->LocalPosition().y, 180.0f * (c.parcels - 1));
        // Every parcel of the column slides at the level's speed.
        Run(kFrame, kFrame);
        const float low0 = lowest->LocalPosition().y, top0 = top->LocalPosition().y;
        Run(0.5, kFrame);
        EXPECT_NEAR((low0 - lowest->LocalPosition().y) / 0.5, c.speed, 1);
        EXPECT_NEAR((top0 - top->LocalPosition().y) / 0.5, c.speed, 1);
        const int berry = Singleton<game::InventoryMng>::Instance().Value().Berry();
        double t = 0.5 + kFrame;
        while (!board->result && t < 10) {
            Run(kFrame, kFrame);
            t += kFrame;
        }
        ASSERT_TRUE(board->result);
        // Within three frames: the landing frame, the float sum of the frames, the board's check after it.
        EXPECT_NEAR(t, c.seconds, 3 * kFrame);
        EXPECT_LE(lowest->LocalPosition().y, DeliveryBoard::kBottom);
        EXPECT_EQ(*board->result, (JobGameResult{game::Parttime::Delivery, false, c.items, c.berry}));
        EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), berry + c.berry + 10);
        EXPECT_TRUE(Shown("Delivery/GameDone"));
        EXPECT_TRUE(Shown("Delivery/GameDone/FailReason"));
        EXPECT_FALSE(Shown(kBoard));
    }
}

TEST_F(DeliveryGameTest, AWrongTapBlocksTheButtonsForHalfASecondWhileTheColumnSlides) {
    Start();
    ASSERT_TRUE(Column());
    const int right = LowestTruck();
    const int wrong = right % 3 + 1;
    GameObject* lowest = world->FindPath(std::string(kBoard) + "/Box")->Child(0);
    ASSERT_TRUE(TapTruck(wrong));
    EXPECT_EQ(board->clearCnt, 0);
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Block"));
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(world->FindPath(std::string(kBoard) + "/Btns/Btn" + std::to_string(n))->GetComponent<engine::Button>()->Interactable());
    const float y = lowest->LocalPosition().y;
    Run(0.3, kFrame);
    EXPECT_LT(lowest->LocalPosition().y, y) << "the column stopped";
    // The right truck under the block: nothing.
    GameObject* button = world->FindPath(std::string(kBoard) + "/Btns/Btn" + std::to_string(right));
    world->PointerDown(button->WorldRect().Center());
    world->PointerUp(button->WorldRect().Center());
    Run(kFrame, kFrame);
    EXPECT_EQ(board->clearCnt, 0);
    Run(0.2, kFrame);
    EXPECT_FALSE(Shown(std::string(kBoard) + "/Block"));
    ASSERT_TRUE(TapTruck(right));
    EXPECT_EQ(board->clearCnt, 1);
    EXPECT_FALSE(lowest->ActiveSelf()) << "a loaded parcel stays on the belt";
}

TEST_F(DeliveryGameTest, TheFifteenthParcelSendsTheTrucksOffAndTheNextColumnHoldsSeventeen) {
    Start();
    ASSERT_TRUE(Column());
    for (int i = 0; i < 14; ++i) ASSERT_TRUE(TapTruck(LowestTruck()));
    EXPECT_EQ(board->level, 0);
    ASSERT_TRUE(TapTruck(LowestTruck()));
    EXPECT_EQ(board->level, 1);
    EXPECT_TRUE(board->boxes.empty());
    // The buttons rest and the trucks flash.
    GameObject* truck1 = world->FindPath(std::string(kBoard) + "/Trucks/Truck1");
    EXPECT_FALSE(world->FindPath(std::string(kBoard) + "/Btns/Btn1")->GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(truck1->GetComponent<engine::Image>()->Sprite(), "img/parttime/delivery/truck1s");
    Run(0.3, kFrame);
    EXPECT_EQ(truck1->GetComponent<engine::Image>()->Sprite(), "img/parttime/delivery/truck1");
    Run(1.0, kFrame);
    // Copies drive off to the left; the trucks wait hidden.
    EXPECT_FALSE(truck1->ActiveSelf());
    GameObject* copy = world->FindPath(std::string(kBoard) + "/Trucks/Truck1(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<engine::Image>()->Sprite(), "img/parttime/delivery/truck1d");
    Run(1.1, kFrame);
    EXPECT_FLOAT_EQ(copy->LocalPosition().x, DeliveryBoard::kTruckOff);
    ASSERT_TRUE(Column());
    EXPECT_TRUE(truck1->ActiveSelf());
    EXPECT_EQ(static_cast<int>(board->boxes.size()), 17);
    EXPECT_EQ(world->FindPath(std::string(kBoard) + "/Box")->ChildCount(), 32);
    EXPECT_EQ(TextAt(std::string(kBoard) + "/Level/LevelText"), "2 단 계");
}

TEST_F(DeliveryGameTest, APauseFreezesTheColumnAndItsTimeIsNotCounted) {
    Start();
    ASSERT_TRUE(Column());
    Run(2, kFrame);
    Back();
    ASSERT_TRUE(Shown(std::string(kBoard) + "/Pause"));
    GameObject* lowest = world->FindPath(std::string(kBoard) + "/Box")->Child(0);
    const float y = lowest->LocalPosition().y;
    Run(6, kFrame);
    EXPECT_FLOAT_EQ(lowest->LocalPosition().y, y);
    EXPECT_FALSE(board->result);
    ASSERT_TRUE(Press(std::string(kBoard) + "/Pause/BtnPlay"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/Pause"));
    // 6.67 s of sliding in all: about 4.6 s are left.
    Run(4.4, kFrame);
    EXPECT_FALSE(board->result);
    ASSERT_TRUE(Until([&] { return board->result.has_value(); }, 0.4));
}

TEST_F(DeliveryGameTest, ClearingTheEighthLevelWinsThreeSecondsLaterAndPaysFortyBerries) {
    Start();
    for (int l = 0; l < 8; ++l) {
        ASSERT_TRUE(Column()) << "level " << l + 1;
        LoadColumn();
    }
    EXPECT_EQ(board->level, 8);
    const int berry = Singleton<game::InventoryMng>::Instance().Value().Berry();
    Run(2.95, kFrame);
    EXPECT_FALSE(board->result);
    // The trucks have left and no ninth column comes.
    EXPECT_TRUE(board->boxes.empty());
    Run(0.1, kFrame);
    ASSERT_TRUE(board->result);
    EXPECT_EQ(*board->result, (JobGameResult{game::Parttime::Delivery, true, 3, 40}));
    EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), berry + 40 + 10);
    EXPECT_TRUE(Shown("Delivery/GameDone"));
    EXPECT_FALSE(Shown("Delivery/GameDone/FailReason"));
    EXPECT_EQ(TextAt("Delivery/GameDone/Done/Card/Get"), "+ 50베리");
}

// Paused while the last trucks leave, the won game waits for the player: its result never opens under
// the pause panel, and it opens as soon as the player plays on.
TEST_F(DeliveryGameTest, AWinPausedBeforeItsEndEndsWhenThePlayerPlaysOn) {
    Start();
    for (int l = 0; l < 8; ++l) {
        ASSERT_TRUE(Column()) << "level " << l + 1;
        LoadColumn();
    }
    Back();
    Run(5, kFrame);
    EXPECT_FALSE(board->result);
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Pause"));
    ASSERT_TRUE(Press(std::string(kBoard) + "/Pause/BtnPlay"));
    Run(kFrame, kFrame);
    ASSERT_TRUE(board->result);
    EXPECT_TRUE(board->result->success);
    EXPECT_TRUE(Shown("Delivery/GameDone"));
}

TEST_F(DeliveryGameTest, TheHelpComesFirstOnceAndItsButtonStartsTheGame) {
    Start(false);
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Tuto"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/Level"));
    EXPECT_TRUE(Singleton<game::SettingMng>::Instance().Value().DeliTuto()) << "seen once shown";
    Run(4, kFrame);
    EXPECT_TRUE(board->boxes.empty());
    ASSERT_TRUE(Press(std::string(kBoard) + "/Tuto/BtnOk"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/Tuto"));
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Level"));
    EXPECT_TRUE(Column());
}

}  // namespace
}  // namespace parttime::test
