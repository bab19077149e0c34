// The item shop as a player meets it, through its buttons: five boxes a day however the sixth is tried,
// a new day opening the box again, no second opening while a prize shows, the prize odds at a fixed
// seed, and the video gift's wait counted down on its button.

#include "town/ShopMng.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Singleton.h"
#include "cafe/CafeSceneTest.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace game::test {
namespace {

class ShopMngTest : public cafe::test::CafeSceneTest {
protected:
    void LoadShop() {
        world.reset();
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(world->LoadSceneNow("shop_scene"));
        world->Step(kStep);
    }
    static void Wallet(int berries) {
        Inventory& inv = Singleton<InventoryMng>::Instance().Value();
        inv.Add(berries - inv.Berry());
    }
    static int Berry() { return Singleton<InventoryMng>::Instance().Value().Berry(); }
    std::string TextOf(const std::string& path) const {
        engine::GameObject* o = world->FindPath(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<no text at " + path + ">";
    }
    bool Interactable(const std::string& path) const {
        engine::GameObject* o = world->FindPath(path);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->Interactable();
    }
    // One opening as a player makes it: the box, then the prize's button.
    bool OpenBox() {
        if (!Tap("Shop/EventBox")) return false;
        engine::GameObject* take = world->FindPath("Shop/EventBox/Button");
        if (!take || !take->ActiveInHierarchy()) return false;
        return Tap("Shop/EventBox/Button");
    }
    static int ItemCount() {
        int n = 0;
        Singleton<InventoryMng>::Instance().Value().ForEach([&](ItemType, const ItemInfo& i) { n += i.cnt; });
        return n;
    }
};

TEST_F(ShopMngTest, FiveBoxesADayAndTheNextDayOpensAgain) {
    engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-23T23:50:00"));
    Wallet(200 * 7);
    LoadShop();
    const bool english = Singleton<SettingMng>::Instance().CurrentLanguage() == Language::English;
    EXPECT_EQ(TextOf("Shop/EventBox/Text"), english ? "Random Box\n200Berry" : "랜덤 상자\n200베리");
    const int itemsBefore = ItemCount();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("box " + std::to_string(i + 1));
        ASSERT_TRUE(Tap("Shop/EventBox"));
        EXPECT_TRUE(world->FindPath("Shop/EventBox/Prize")->ActiveSelf());
        // While the prize shows, the box takes no second opening.
        EXPECT_FALSE(Interactable("Shop/EventBox"));
        Tap("Shop/EventBox");
        EXPECT_EQ(Berry(), 200 * (7 - i - 1));
        ASSERT_TRUE(Tap("Shop/EventBox/Button"));
    }
    EXPECT_EQ(ItemCount(), itemsBefore + 5);
    EXPECT_EQ(Singleton<TimeMng>::Instance().Value().eventNum, 5);
    // The sixth is refused on the screen, and a count written as five more (a shop left open over a
    // restart) is refused too: the limit is "fewer than five", never "not five".
    EXPECT_FALSE(Interactable("Shop/EventBox"));
    EXPECT_EQ(TextOf("Shop/EventBox/Text"), english ? "Can't do this anymore today." : "오늘은 더\n할 수 없어요");
    world->FindFirst<ShopMng>(true)->GetEvent();  // even a call that gets past the disabled button
    EXPECT_EQ(Berry(), 400);
    EXPECT_EQ(Singleton<TimeMng>::Instance().Value().eventNum, 5);
    Singleton<TimeMng>::Instance().Value().eventNum = 6;
    LoadShop();
    EXPECT_FALSE(Interactable("Shop/EventBox"));
    EXPECT_FALSE(OpenBox());
    EXPECT_EQ(Berry(), 400);
    // Past midnight the count starts again, and it is saved with the opening.
    engine::Clock::SetFixed(*engine::DateTime::Parse("2026-12-24T00:00:05"));
    LoadShop();
    EXPECT_TRUE(Interactable("Shop/EventBox"));
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(Berry(), 200);
    EXPECT_EQ(SaveLoadMng::LoadTimeInfo()->eventNum, 1);
}

TEST_F(ShopMngTest, AShortWalletOpensNothing) {
    Wallet(199);
    LoadShop();
    ASSERT_TRUE(Tap("Shop/EventBox"));
    EXPECT_TRUE(world->FindPath("Shop/EventBox/NotEnough")->ActiveSelf());
    EXPECT_FALSE(world->FindPath("Shop/EventBox/Prize")->ActiveSelf());
    EXPECT_EQ(Berry(), 199);
    EXPECT_EQ(Singleton<TimeMng>::Instance().Value().eventNum, 0);
    Wallet(200);
    Run(1.1);
    ASSERT_TRUE(Tap("Shop/EventBox/NotEnough"));
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(Berry(), 0);
}

TEST_F(ShopMngTest, OneBoxInTenHoldsAFriendsTraceItemAtAFixedSeed) {
    engine::Random::Seed(12345);
    int friendItems = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        bool friendItem = false;
        const auto prize = ShopMng::DrawPrize(friendItem);
        ASSERT_TRUE(prize);
        EXPECT_EQ(prize->option, friendItem ? ItemOption::friend_ : ItemOption::stat);
        if (friendItem) ++friendItems;
    }
    EXPECT_GT(friendItems, kDraws * 8 / 100);
    EXPECT_LT(friendItems, kDraws * 12 / 100);
}

TEST_F(ShopMngTest, TheCountdownReadsMinutesAndSecondsDownToOne) {
    struct Row {
        double seconds;
        const char* text;
    };
    const Row rows[] = {{3600, "60:00"}, {3599, "59:59"}, {3598.5, "59:59"}, {61, "01:01"}, {1, "00:01"}, {0.2, "00:01"}, {0, "00:00"}, {-5, "00:00"}};
    for (const Row& row : rows) EXPECT_EQ(ShopMng::Countdown(engine::TimeSpan::FromSeconds(row.seconds)), row.text) << row.seconds;
}

TEST_F(ShopMngTest, AGiftJustTakenWaitsAnHourOnTheButton) {
    Singleton<TimeMng>::Instance().Value().ChangeShopAdTime();  // as the video gift does
    LoadShop();
    ASSERT_TRUE(Tap("Shop/BtnAd"));
    EXPECT_FALSE(Interactable("Shop/AdPopup/BtnYes"));
    Run(1);
    EXPECT_EQ(TextOf("Shop/AdPopup/BtnYes/Label"), "59:59");
    Run(3598);
    EXPECT_EQ(TextOf("Shop/AdPopup/BtnYes/Label"), "00:01");
    EXPECT_FALSE(Interactable("Shop/AdPopup/BtnYes"));
    Run(2);
    EXPECT_TRUE(Interactable("Shop/AdPopup/BtnYes"));
    const bool english = Singleton<SettingMng>::Instance().CurrentLanguage() == Language::English;
    EXPECT_EQ(TextOf("Shop/AdPopup/BtnYes/Label"), english ? "Yes" : "네");
    ASSERT_TRUE(Tap("Shop/AdPopup/BtnNo"));
    EXPECT_FALSE(world->FindPath("Shop/AdPopup")->ActiveSelf());
}

// The map opened over the shop by the back key hides the shop; closed again, the gift's wait goes on
// counting on its button rather than standing still or reading as ready.
TEST_F(ShopMngTest, TheGiftsWaitGoesOnCountingAfterTheMapOpenedOverTheShop) {
    Singleton<TimeMng>::Instance().Value().ChangeShopAdTime();
    LoadShop();
    ASSERT_TRUE(Tap("Shop/BtnAd"));
    Run(1);
    EXPECT_EQ(TextOf("Shop/AdPopup/BtnYes/Label"), "59:59");
    world->SetBackHeld(true);
    Run(kStep);
    world->SetBackHeld(false);
    ASSERT_TRUE(world->FindPath("Map/MapPanel")->ActiveInHierarchy());
    EXPECT_FALSE(world->FindPath("Shop")->ActiveInHierarchy());
    Run(1);
    ASSERT_TRUE(Tap("Map/MapPanel/BtnClose"));
    ASSERT_TRUE(world->FindPath("Shop/AdPopup")->ActiveInHierarchy());
    // 3.75 seconds since the gift was taken, a started second counting whole.
    Run(1.5);
    EXPECT_EQ(TextOf("Shop/AdPopup/BtnYes/Label"), "59:57");
    EXPECT_FALSE(Interactable("Shop/AdPopup/BtnYes"));
    Run(1);
    EXPECT_EQ(TextOf("Shop/AdPopup/BtnYes/Label"), "59:56");
}

// The map opened within the second a box's price shows on the berry counter: back in the shop, the
// price still goes away a second later instead of staying on the counter.
TEST_F(ShopMngTest, ABoxsPriceLeavesTheCounterAfterTheMapOpenedOverIt) {
    Wallet(1000);
    LoadShop();
    ASSERT_TRUE(Tap("Shop/EventBox"));
    EXPECT_EQ(TextOf("Shop/MyBerry/Diff"), "-200");
    world->SetBackHeld(true);
    Run(kStep);
    world->SetBackHeld(false);
    ASSERT_TRUE(world->FindPath("Map/MapPanel")->ActiveInHierarchy());
    Run(1);
    ASSERT_TRUE(Tap("Map/MapPanel/BtnClose"));
    Run(1.25);
    EXPECT_EQ(TextOf("Shop/MyBerry/Diff"), "");
}

}  // namespace
}  // namespace game::test
