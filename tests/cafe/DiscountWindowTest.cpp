/*
 * Checks the material shop's timed discount from the saved window to what the player sees:
 * announcement, banner, strip badges and buying prices. A test first writes a window into the
 * shared TimeMng data and then loads the cafe at a fixed clock, in that order, since the scene is
 * meant to find the window already there. Expected values come from that same live data, so a
 * window or a set of materials the game draws itself can be checked without knowing it beforehand.
 * Later tests move the clock past the window's end, buy materials, and redraw the discounted
 * materials for berries or a video.
 */
#include "cafe/MatShopBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Singleton.h"
#include "cafe/CafeSceneTest.h"
#include "cafe/MatBuy.h"
#include "content/EnumNames.h"
#include "core/InventoryMng.h"
#include "core/SaveLoadMng.h"
#include "core/SettingMng.h"
#include "core/TimeMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "platform/ads/ScriptedVideoProvider.h"
#include "services/AdMng.h"
#include "services/ServiceProviders.h"
#include "ui/MaterialUI.h"

namespace cafe::test {
namespace {

using engine::DateTime;
using game::Singleton;

// Returns the live value by reference, so a test that keeps it sees every later change to the
// window without fetching it again.
game::TimeInfo& Clock_() { return Singleton<game::TimeMng>::Instance().Value(); }

// Every other material type discounted, starting with the first.
std::vector<bool> EveryOther() {
    std::vector<bool> flags;
    // Materials 0, 2, 4 and so on are flagged, which gives the strip both badged and plain cells
    // to compare.
    for (int i = 0; i < game::EnumCount<game::MaterialType>(); ++i) flags.push_back(i % 2 == 0);
    return flags;
}

class DiscountWindowTest : public CafeSceneTest {
protected:
    // Call this before the cafe is loaded. It changes the data in memory and also saves it, so
    // both agree when the scene starts. The fraction is a share of the price: 0.2 is announced as
    // 20%.
    static void SetWindow(DateTime start, int hours, float fraction, const std::vector<bool>& flags = EveryOther()) {
        game::TimeInfo& t = Clock_();
        t.matDisStartTime = start;
        t.matDisTimeInterval = engine::TimeSpan::FromHours(hours);
        t.matDisPercent = fraction;
        t.matShopDis = flags;
        Singleton<game::TimeMng>::Instance().Save();
    }
    static void SetLanguage(bool english) { Singleton<game::SettingMng>::Instance().Value().SetLanguage(english ? game::Language::English : game::Language::Korean); }
    static void SetBerry(int berry) {
        game::Inventory& wallet = Singleton<game::InventoryMng>::Instance().Value();
        // Adds the difference to reach an exact balance: with 50 berries held, asking for 19 adds
        // -31.
        wallet.Add(berry - wallet.Berry());
    }

    // The cafe scene at `now` with the material shop opened, as its button does.
    void OpenShopAt(DateTime now) {
        // The clock is fixed before loading, so whatever the scene decides about the window while
        // it starts is decided at `now`. The function returns void because the ASSERT macros need
        // that.
        engine::Clock::SetFixed(now);
        LoadCafe();
        shop = world->FindPath("MatShop/Shop")->GetComponent<MatShopBoard>();
        buy = world->FindPath("MatShop/Buy")->GetComponent<MatBuy>();
        ASSERT_TRUE(shop && buy);
        shop->Load();
        ASSERT_FALSE(shop->Cells().empty());
    }

    std::string Announcement() const { return world->FindPath("MatShop/Shop/DiscountText")->GetComponent<engine::Text>()->GetText(); }
    // The banner is a different object from the announcement text: the text is also there while
    // the window is closed, the banner only while it is open.
    bool BannerShown() const { return world->FindPath("MatShop/Shop/Discount")->ActiveSelf(); }

    // Per strip cell: whether it carries the discount badge (as a flag and as a picture).
    std::vector<bool> Badges() const {
        std::vector<bool> out;
        for (const ui::MaterialUI* cell : shop->Cells()) {
            // The flag and the picture are two separate signs of a discount, so a cell with only
            // one of them fails here, named by its material.
            EXPECT_EQ(cell->isDis, cell->Object().Find("discount") != nullptr) << game::Name(cell->info.meta->type);
            out.push_back(cell->isDis);
        }
        return out;
    }
    // The badges the strip should show: the flagged materials, while the window is open.
    std::vector<bool> ExpectedBadges(bool open) const {
        const std::vector<bool>& flags = Clock_().matShopDis;
        std::vector<bool> out;
        // The flags are indexed by material type, not by the cell's place in the strip, so the
        // strip may list materials in another order. With the window closed the result is all
        // false, whatever the flags say.
        for (const ui::MaterialUI* cell : shop->Cells()) out.push_back(open && flags[static_cast<size_t>(cell->info.meta->type)]);
        return out;
    }

    // Touches every strip cell and reads the unit price the buying panel offers; checks the panel shows it.
    std::vector<int> UnitPrices() {
        std::vector<int> out;
        // Works on a copy of the list of pointers, so the loop does not depend on the shop's own
        // list while clicks are handled.
        const std::vector<ui::MaterialUI*> cells = shop->Cells();
        for (ui::MaterialUI* cell : cells) {
            EXPECT_TRUE(shop->OnClick(cell->Object()));
            EXPECT_TRUE(buy->Object().ActiveSelf());
            EXPECT_EQ(buy->type, cell->info.meta->type);
            // Each touch has to start the count again at 1; only then does the cost shown equal
            // the price of a single unit.
            EXPECT_EQ(buy->cnt, 1);
            EXPECT_EQ(world->FindPath("MatShop/Buy/Cost")->GetComponent<engine::Text>()->GetText(), std::to_string(buy->unitPrice));
            out.push_back(buy->unitPrice);
        }
        return out;
    }
    std::vector<int> CataloguePrices() const {
        std::vector<int> out;
        for (const ui::MaterialUI* cell : shop->Cells()) out.push_back(cell->info.meta->price);
        return out;
    }

    // Both point at components owned by the loaded world. They are stale once the cafe is loaded
    // again or the world is reset, so they must be fetched anew after either.
    MatShopBoard* shop = nullptr;
    MatBuy* buy = nullptr;
};

// One moment on the clock against one window. `open` and `text` are the expected results, and they
// are independent: a closed window is still announced.
struct WindowRow {
    const char* name;
    DateTime start;
    int hours;
    float fraction;
    DateTime now;
    bool english;
    bool open;
    std::string text;
};

// Both ends of the window are exclusive: for 10:00 to 12:00 the shop gives no discount at exactly
// 10:00 or 12:00, but does at 10:00:01.
TEST_F(DiscountWindowTest, TheShopShowsTheWindowAndPricesByTheClock) {
    const WindowRow rows[] = {
        {"before the window", At(10), 2, 0.2f, At(9), true, false, "10~12AM\n20%\ndiscount"},
        {"at its very start it is not open yet", At(10), 2, 0.2f, At(10), true, false, "10~12AM\n20%\ndiscount"},
        {"a second after it opens", At(10), 2, 0.2f, At(10, 0, 1), true, true, "10~12AM\n20%\ndiscount"},
        {"inside it", At(10), 2, 0.2f, At(11, 30), true, true, "10~12AM\n20%\ndiscount"},
        {"at its very end it is closed and still announced", At(10), 2, 0.2f, At(12), true, false, "10~12AM\n20%\ndiscount"},
        {"inside it, in Korean", At(10), 2, 0.2f, At(11, 30), false, true, "오전\n10시~12시\n랜덤 재료\n20% 할인"},
        {"a morning window that ends after noon reads on the morning clock", At(10), 3, 0.15f, At(12, 30), true, true,
         "10~13AM\n15%\ndiscount"},
        {"an afternoon window", At(17), 2, 0.1f, At(18), true, true, "5~7PM\n10%\ndiscount"},
        {"an afternoon window, in Korean", At(17), 2, 0.1f, At(16, 59), false, false, "오후\n5시~7시\n랜덤 재료\n10% 할인"},
        {"tomorrow's window, before midnight", At(13, 0, 0, 24), 1, 0.15f, At(23, 30), true, false, "Tomorrow\n1~2PM\n15%\ndiscount"},
        {"tomorrow's window, in Korean", At(13, 0, 0, 24), 1, 0.15f, At(23, 30), false, false, "내일 오후\n1시~2시\n랜덤 재료\n15% 할인"},
        {"the same window after midnight is today's", At(13, 0, 0, 24), 1, 0.15f, At(0, 30, 0, 24), true, false, "1~2PM\n15%\ndiscount"},
        {"and opens on the new day", At(13, 0, 0, 24), 1, 0.15f, At(13, 20, 0, 24), true, true, "1~2PM\n15%\ndiscount"},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(row.name);
        SetLanguage(row.english);
        SetWindow(row.start, row.hours, row.fraction);
        OpenShopAt(row.now);
        // Opening the cafe and the shop kept the window: it has not ended.
        EXPECT_EQ(Clock_().matDisStartTime, row.start);
        EXPECT_EQ(Clock_().matShopDis, EveryOther());

        EXPECT_EQ(Announcement(), row.text);
        EXPECT_EQ(BannerShown(), row.open);
        // The buying panel holds the fraction only while the window is open and 0 otherwise, so a
        // closed window cannot lower a price.
        EXPECT_FLOAT_EQ(buy->dis, row.open ? row.fraction : 0.0f);
        const std::vector<bool> badges = Badges();
        EXPECT_EQ(badges, ExpectedBadges(row.open));

        const std::vector<int> prices = UnitPrices(), catalogue = CataloguePrices();
        int cheaper = 0;
        for (size_t i = 0; i < prices.size(); ++i) {
            EXPECT_EQ(prices[i], badges[i] ? MatBuy::UnitPrice(catalogue[i], row.fraction, true) : catalogue[i]) << i;
            // Counts the prices that really drop. A badge alone does not ensure that, because
            // halves round up: a price of 5 at 10 percent is 4.5 and stays 5. So at least one
            // cheaper cell is asked for, not every badged one.
            cheaper += prices[i] < catalogue[i];
        }
        // The rows with an open window really sell something cheaper.
        EXPECT_EQ(cheaper > 0, row.open);
    }
}

TEST_F(DiscountWindowTest, QuantityAndPurchaseUseTheDiscountedUnitPrice) {
    SetLanguage(true);
    SetWindow(At(10), 2, 0.15f);
    OpenShopAt(At(11));
    ui::MaterialUI* badged = nullptr;
    for (ui::MaterialUI* cell : shop->Cells())
        if (cell->isDis) badged = cell;
    // The loop above keeps the last badged cell; any badged one would do.
    ASSERT_NE(badged, nullptr);
    ASSERT_TRUE(shop->OnClick(badged->Object()));
    const int unit = MatBuy::UnitPrice(badged->info.meta->price, 0.15f, true);
    // If rounding left the price unchanged, the totals below could not tell a discounted purchase
    // from a full-price one.
    ASSERT_LT(unit, badged->info.meta->price);
    // The first step of ten goes from 1 to 10, not 11. Stepping down from 20 wraps the units digit
    // from 0 to 9 and leaves the tens alone, which gives 29.
    buy->UpCnt10();
    buy->UpCnt10();
    buy->DownCnt();  // 1 -> 10 -> 20 -> 29
    EXPECT_EQ(buy->cnt, 29);
    EXPECT_EQ(buy->price, 29 * unit);
    EXPECT_EQ(world->FindPath("MatShop/Buy/Cost")->GetComponent<engine::Text>()->GetText(), std::to_string(29 * unit));

    // Exactly the total in the wallet buys, and leaves nothing.
    SetBerry(29 * unit);
    const game::MaterialType type = badged->info.meta->type;
    const int held = Singleton<game::InventoryMng>::Instance().Value().CountMat(type);
    buy->Buy();
    EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), 0);
    EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().CountMat(type), held + 29);
    EXPECT_FALSE(world->FindPath("MatShop/Buy/NoBerry")->ActiveSelf());
    // A berry short: the notice, and nothing bought.
    buy->Buy();
    // The first purchase left 0 berries, so this one cannot be paid for and the stock stays at
    // held + 29.
    EXPECT_TRUE(world->FindPath("MatShop/Buy/NoBerry")->ActiveSelf());
    EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().CountMat(type), held + 29);
}

TEST_F(DiscountWindowTest, WhenTheWindowEndsWhileTheShopIsOpenTheNextOneIsShown) {
    SetLanguage(true);
    SetWindow(At(10), 2, 0.2f);
    OpenShopAt(At(11, 30));
    ASSERT_TRUE(BannerShown());
    ASSERT_EQ(Badges(), ExpectedBadges(true));
    // Starting from 11:30, 1799.5 seconds in half-second steps stop just short of noon, which
    // shows the old window holds up to its end.
    Run(30 * 60 - 0.5, 0.5);  // 11:59:59.5
    EXPECT_EQ(Badges(), ExpectedBadges(true));
    EXPECT_EQ(Clock_().matDisStartTime, At(10));
    Run(2, 0.5);  // 12:00:01.5
    const game::TimeInfo& t = Clock_();
    EXPECT_NE(t.matDisStartTime, At(10));
    EXPECT_FALSE(t.IsPassed());
    EXPECT_EQ(Announcement(), MatBuy::DisText(t.GetDisTime(), true));
    // The test does not choose the new window, which may or may not be open already, so banner and
    // badges are compared with what the data says.
    EXPECT_EQ(BannerShown(), t.IsDis());
    EXPECT_EQ(Badges(), ExpectedBadges(t.IsDis()));
}

TEST_F(DiscountWindowTest, AWindowThatEndedWhileTheAppWasAwayGivesWayToTheNextOne) {
    SetLanguage(true);
    SetWindow(At(10), 2, 0.2f);
    OpenShopAt(At(9));  // the shop waits an hour of play for the window to open
    ASSERT_FALSE(BannerShown());
    // The app spends five hours in the background: the clock moves on, the game does not.
    world->NotifyPause(true);
    // Advancing the clock runs no frame: it jumps from 9:00 to 14:00 while the shop's wait,
    // counted in play, still has its whole hour to go. By the time that wait ends, the window it
    // was for closed at 12:00.
    engine::Clock::Advance(engine::TimeSpan::FromHours(5));
    world->NotifyPause(false);
    Run(60 * 60 + 2, 1);  // the shop's wait ends at 15:00:01
    const game::TimeInfo& t = Clock_();
    EXPECT_FALSE(t.IsPassed()) << "still showing the window of " << t.matDisStartTime.ToIso();
    EXPECT_EQ(Announcement(), MatBuy::DisText(t.GetDisTime(), true));
    EXPECT_EQ(BannerShown(), t.IsDis());
    EXPECT_EQ(Badges(), ExpectedBadges(t.IsDis()));
    // The strip then stays as it is until the next window changes.
    const engine::ObjectId cell = shop->Cells().front()->Object().Id();
    Run(5, 0.5);
    // A rebuilt strip would have new objects in it. Comparing ids avoids touching the old cell,
    // which may no longer exist.
    EXPECT_EQ(shop->Cells().front()->Object().Id(), cell);
}

TEST_F(DiscountWindowTest, AfterTheDaysLastPossibleWindowTheNextIsDrawnForTomorrow) {
    SetLanguage(true);
    SetWindow(At(19), 3, 0.2f);  // the latest window a day can have: 19:00 to 22:00
    OpenShopAt(At(22, 30));
    const game::TimeInfo& t = Clock_();
    // This has to be a copy: `t` follows the live data through the reloads below, and the start
    // must be shown not to change.
    const DateTime drawn = t.matDisStartTime;
    EXPECT_EQ(drawn.Date(), At(0, 0, 0, 24).Date());
    // The first element tells whether the window is tomorrow's: 1 before midnight, 0 once its day
    // has come.
    EXPECT_EQ(t.GetDisTime()[0], 1);
    // Searching backwards from position 0 can only match at the very beginning, so this asks
    // whether the text starts with "Tomorrow".
    EXPECT_EQ(Announcement().rfind("Tomorrow\n", 0), 0u) << Announcement();
    EXPECT_EQ(Announcement(), MatBuy::DisText(t.GetDisTime(), true));
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Badges(), ExpectedBadges(false));
    EXPECT_EQ(UnitPrices(), CataloguePrices());

    // Past midnight the same window is today's; inside it, its materials are cheaper.
    OpenShopAt(At(0, 10, 0, 24));
    EXPECT_EQ(t.matDisStartTime, drawn);
    EXPECT_EQ(t.GetDisTime()[0], 0);
    EXPECT_EQ(Announcement(), MatBuy::DisText(t.GetDisTime(), true));
    EXPECT_EQ(Announcement().find("Tomorrow"), std::string::npos);
    // Half an hour after the start counts as inside only because a window lasts longer than that.
    OpenShopAt(drawn + engine::TimeSpan::FromMinutes(30));
    EXPECT_EQ(t.matDisStartTime, drawn);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Badges(), ExpectedBadges(true));
}

// The price is 20 berries and the limit is inclusive: 19 is refused, 20 leaves 0 and 45 leaves 25.
TEST_F(DiscountWindowTest, RedrawingForTwentyBerriesNeedsTwentyBerries) {
    SetLanguage(true);
    const struct {
        int berry;
        bool redrawn;
    } rows[] = {{0, false}, {19, false}, {20, true}, {45, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.berry);
        SetWindow(At(10), 2, 0.2f);
        SetBerry(row.berry);
        OpenShopAt(At(11));
        shop->PopUpOpen();
        // The files are read after the shop and its popup have opened, so anything saved on the
        // way there is not mistaken for a write by the redraw.
        const std::vector<uint8_t> timeFile = Bytes(game::SaveLoadMng::timeSaveDir);
        const std::vector<uint8_t> walletFile = Bytes(game::SaveLoadMng::inventorySaveDir);
        const std::vector<bool> badgesBefore = Badges();

        shop->RefeshWithBerry();

        const game::TimeInfo& t = Clock_();
        // A redraw changes only which materials are discounted; start, length and percentage stay,
        // whether it was paid for or refused.
        EXPECT_EQ(t.matDisStartTime, At(10));
        EXPECT_EQ(t.matDisTimeInterval, engine::TimeSpan::FromHours(2));
        EXPECT_FLOAT_EQ(t.matDisPercent, 0.2f);
        EXPECT_EQ(Badges(), ExpectedBadges(true));
        const std::string berryShown = world->FindPath("MatShop/MyBerry/Num")->GetComponent<engine::Text>()->GetText();
        if (row.redrawn) {
            EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), row.berry - 20);
            EXPECT_EQ(berryShown, std::to_string(row.berry - 20));
            EXPECT_NE(t.matShopDis, EveryOther());
            EXPECT_FALSE(world->FindPath("MatShop/NoBerry")->ActiveSelf());
            EXPECT_FALSE(world->FindPath("MatShop/Shop/Discount/Popup")->ActiveSelf());
        } else {
            EXPECT_EQ(Singleton<game::InventoryMng>::Instance().Value().Berry(), row.berry);
            EXPECT_EQ(berryShown, std::to_string(row.berry));
            EXPECT_EQ(t.matShopDis, EveryOther());
            EXPECT_EQ(Badges(), badgesBefore);
            // A refused redraw must not write either save file, so they are compared byte by byte.
            EXPECT_EQ(Bytes(game::SaveLoadMng::timeSaveDir), timeFile);
            EXPECT_EQ(Bytes(game::SaveLoadMng::inventorySaveDir), walletFile);
            EXPECT_TRUE(world->FindPath("MatShop/NoBerry")->ActiveSelf());
        }
    }
}

TEST_F(DiscountWindowTest, RedrawingForAVideoComesWithTheWatchedVideo) {
    SetLanguage(true);
    struct Row {
        const char* name;
        platform::ScriptedVideoProvider::Mode video;
        bool redrawn;
    } rows[] = {{"watched", platform::ScriptedVideoProvider::Mode::Reward, true},
                {"skipped", platform::ScriptedVideoProvider::Mode::Close, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetWindow(At(10), 2, 0.2f);
        Clock_().lastMatShopAdTime = DateTime{};  // no video watched for a long while
        engine::Clock::SetFixed(At(11));
        LoadCafe();
        // The boot screen's ad controller, which lives across scenes.
        auto* ad = world->CreateObject("AdMng")->AddComponent<services::AdMng>();
        // The scripted provider is put in place before Init, so that Init already works with it.
        // Its mode decides whether the video ends in a reward or is closed early.
        ad->rewardBasedVideo = std::make_shared<platform::ScriptedVideoProvider>(row.video);
        ad->Init();
        const engine::DateTime lastVideo = Clock_().lastMatShopAdTime;
        // This test goes through the real buttons instead of OpenShopAt, so the whole way from the
        // cafe to the offer is covered.
        ASSERT_TRUE(Tap("Cafe/Hud/BtnMatShop"));
        shop = world->FindPath("MatShop/Shop")->GetComponent<MatShopBoard>();
        ASSERT_TRUE(Tap("MatShop/Shop/Discount"));
        auto* button = world->FindPath("MatShop/Shop/Discount/Popup/BtnYesAd")->GetComponent<engine::Button>();
        ASSERT_TRUE(button->Interactable());
        // The offer's buttons sit partly behind the stock board: touch the part that shows.
        ASSERT_TRUE(Tap("MatShop/Shop/Discount/Popup/BtnYesAd", true));
        Run(kStep);  // the video's events come on the main thread at the start of a frame

        const game::TimeInfo& t = Clock_();
        EXPECT_EQ(Badges(), ExpectedBadges(true));
        if (row.redrawn) {
            EXPECT_NE(t.matShopDis, EveryOther());
            EXPECT_GT(t.lastMatShopAdTime, lastVideo);
            EXPECT_FALSE(button->Interactable()) << "one video a while";
        } else {
            EXPECT_EQ(t.matShopDis, EveryOther());
            // A skipped video costs nothing: the time of the last video is unchanged and the
            // button can be used again at once.
            EXPECT_EQ(t.lastMatShopAdTime, lastVideo);
            EXPECT_TRUE(button->Interactable());
        }
        // The ad controller outlives a scene change, so the world is destroyed to keep the first
        // row's provider out of the second. The next LoadCafe builds a new world.
        world.reset();
        services::ServiceProviders::Reset();
    }
}

}  // namespace
}  // namespace cafe::test
