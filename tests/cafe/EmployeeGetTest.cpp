/*
 * Checks the panel that pays the player for coffees a barista sold while the cafe was closed. The
 * fixture builds a small panel by hand and sets the barista and closing time in the shared
 * employee data; the tests then pass an amount to Load and look at the panel, the wallet and the
 * closing time.
 */
#include "cafe/EmployeeGet.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "content/EmployeeMng.h"
#include "core/EmployeeDataMng.h"
#include "core/GameTest.h"
#include "core/InventoryMng.h"
#include "engine/Clock.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace game::test {
namespace {

class EmployeeGetTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        // The children and the text exist before EmployeeGet is added, so the component finds a
        // complete panel. All start hidden, so a visible panel can only come from Load.
        panel = world.CreateObject("EmployeeGet");
        for (const char* child : {"GetText", "Image", "Item"}) world.CreateObject(child, panel)->SetActive(false);
        panel->Find("GetText")->AddComponent<engine::Text>();
        panel->SetActive(false);
        get = panel->AddComponent<cafe::EmployeeGet>();
    }
    // The barista closed the cafe `hours` ago.
    void ClosedHoursAgo(double hours, EmployeeType barista) {
        auto& data = Singleton<EmployeeDataMng>::Instance().Value();
        data.ChangeBarista(Singleton<EmployeeMng>::Instance().GetEmployeeInfo(barista));
        data.ChangeCafeCloseTime(engine::Clock::Now().AddHours(-hours));
    }
    int Berry() const { return Singleton<InventoryMng>::Instance().Value().Berry(); }

    engine::World world;
    engine::GameObject* panel = nullptr;
    cafe::EmployeeGet* get = nullptr;
};

}  // namespace

TEST_F(EmployeeGetTest, PaysTheCoffeesSoldOnceAndStartsTheTimeAwayAgain) {
    ClosedHoursAgo(2, EmployeeType::A);
    const int before = Berry();
    auto& data = Singleton<EmployeeDataMng>::Instance().Value();
    const int earned = data.GetBerry();
    ASSERT_GT(earned, 0);
    get->Load(earned);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Berry(), before + earned);
    EXPECT_NE(panel->Find("GetText")->GetComponent<engine::Text>()->GetText().find(std::to_string(earned)), std::string::npos);
    // Paying moves the closing time to now, which is what keeps the same hours from being paid
    // twice.
    EXPECT_EQ(data.CafeCloseTime(), engine::Clock::Now());
    // A restart without leaving the cafe finds nothing more to pay for the same hours.
    EXPECT_EQ(data.GetBerry(), 0);
}

TEST_F(EmployeeGetTest, NothingEarnedShowsNothingAndGivesNothing) {
    ClosedHoursAgo(0, EmployeeType::A);
    const int before = Berry();
    get->Load(0);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Berry(), before);
}

}  // namespace game::test
