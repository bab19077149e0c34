/*
 * Runs the material shop around a discount window that opens and closes with the clock. SetDis is
 * the centre: it rebuilds the strip through SetMat, hands the fraction and the announcement to the
 * buying panel, and starts a timer that calls it again at the next change. A touch on a cell moves
 * the check mark there and opens the buying panel with that cell's badge. A re-draw, paid in
 * berries or by a video, picks new discounts and rebuilds the strip. Load must come before the
 * rest, and Close undoes it.
 */
#include "cafe/MatShopBoard.h"

#include "base/Singleton.h"
#include "cafe/CafeMng.h"
#include "cafe/MatBuy.h"
#include "cafe/MyMatsBoard.h"
#include "content/MaterialMng.h"
#include "core/InventoryMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/AdMng.h"
#include "services/AnalyticsMng.h"
#include "ui/MaterialUI.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace cafe {

using engine::GameObject;
using game::Singleton;

namespace {

game::TimeInfo& Time() { return Singleton<game::TimeMng>::Instance().Value(); }

}  // namespace

void MatShopBoard::Configure(const engine::ComponentData& data) {
    panel = ui::IdField(data, "panel", "..");
    buy = ui::RefField<MatBuy>(data, "buy", "../Buy");
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "../MyBerry");
    myMats = ui::RefField<MyMatsBoard>(data, "myMats", "../MyMats");
    tuto = ui::IdField(data, "tuto", "../Tuto");
    noBerry = ui::IdField(data, "noBerry", "../NoBerry");
    content = ui::IdField(data, "content", "Strip/Content");
    discount = ui::IdField(data, "discount", "Discount");
    popup = ui::IdField(data, "popup", "Discount/Popup");
    btnYesAd = ui::RefField<engine::Button>(data, "btnYesAd", "Discount/Popup/BtnYesAd");
    discountText = ui::RefField<engine::Text>(data, "discountText", "DiscountText");
}

// Entries whose cell no longer exists are skipped, so the result can be shorter than mats.
std::vector<ui::MaterialUI*> MatShopBoard::Cells() const {
    std::vector<ui::MaterialUI*> out;
    for (const ui::Ref<ui::MaterialUI>& m : mats)
        if (ui::MaterialUI* cell = m.Get()) out.push_back(cell);
    return out;
}

void MatShopBoard::Load() {
    // The shop and the board are activated before SetDis, which starts its timer only on an object
    // active in the hierarchy.
    if (GameObject* shop = panel.Get()) shop->SetActive(true);
    Object().SetActive(true);
    Time().SetMatDisTime();
    // Init hands over the announcement label before SetDis, whose last step writes the text into
    // it.
    if (MatBuy* panelBuy = buy.Get()) panelBuy->Init(discountText.Get());
    SetDis();
    if (MyMatsBoard* stock = myMats.Get()) stock->Load(-1);
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    // The help panel opens by itself only until the setting records it as seen.
    if (!setting.MatshopTuto()) {
        if (GameObject* help = tuto.Get()) help->SetActive(true);
        setting.MatshopTutoDone();
    }
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
}

void MatShopBoard::SetDis() {
    // A wait for the window to open may end after the whole window is over (the app spent it in the
    // background): the next window is drawn then, rather than waiting again every frame for a past one.
    Time().SetMatDisTime();
    const game::TimeInfo& t = Time();
    const auto description = t.GetDisTime();
    float fraction = 0;
    // Load can come here while an earlier wait is still running; stopping it keeps a single timer
    // per board.
    if (windowRoutine) StopRoutine(windowRoutine);
    windowRoutine = {};
    GameObject* banner = discount.Get();
    if (t.IsDis()) {
        SetMat(true);
        if (banner) banner->SetActive(true);
        fraction = t.matDisPercent;
        // The percentage may be stored as 30 or as 0.3; both end as 0.3, the form that
        // MatBuy::UnitPrice expects.
        if (fraction > 1) fraction /= 100.0f;
        // The extra second makes the timer fire just past the boundary: with 90 seconds left it
        // wakes after 91, when the window is already over.
        const double wait = t.DisDoneInterval().TotalSeconds() + 1;
        if (Object().ActiveInHierarchy())
            windowRoutine = StartRoutine(WaitSeconds(wait, [this] {
                // The window has ended, so the next one is set up before the display is refreshed.
                Time().SetMatDisTime();
                SetDis();
            }));
    } else {
        SetMat(false);
        if (banner) banner->SetActive(false);
        const double wait = t.DisStartInterval().TotalSeconds() + 1;
        if (Object().ActiveInHierarchy()) windowRoutine = StartRoutine(WaitSeconds(wait, [this] { SetDis(); }));
    }
    if (MatBuy* panelBuy = buy.Get()) panelBuy->Load(fraction, description);
}

void MatShopBoard::ClearCells() {
    for (ui::MaterialUI* m : Cells()) engine::World::Get().Destroy(m->ObjectPtr());
    mats.clear();
    // The mark hangs under one of the destroyed cells, so its id is dropped as well and the next
    // touch creates a new one.
    check = {};
}

// Lays the cells out left to right, with length as the running x position: cells 150 wide start at
// 0, 150 and 300, and three of them leave length at 450.
void MatShopBoard::SetMat(bool isDis) {
    ClearCells();
    length = 0;
    GameObject* strip = content.Get();
    if (!strip) return;
    const game::CafeType cafeType = Singleton<game::StoreMng>::Instance().Value().CurrentCafeType();
    const std::vector<bool> flags = Time().GetMatShopDis();
    Singleton<game::MaterialMng>::Instance().ForEach(cafeType, [&](const std::shared_ptr<const game::MaterialMeta>& meta) {
        const size_t i = static_cast<size_t>(meta->type);
        // The flags are indexed by the numeric value of the material type; a type beyond their end
        // gets no badge.
        const bool badge = isDis && i < flags.size() && flags[i];
        ui::MaterialUI* cell = ui::MaterialUI::BuildDiff(meta, {length, 0}, strip, badge);
        mats.emplace_back(cell);
        length += cell->Object().Size().x;
    });
    // A strip that fits within minLength keeps the size it has.
    if (length > minLength) strip->SetSize({length, 597});
}

bool MatShopBoard::OnClick(GameObject& hit) {
    // Ignores a touch that arrives while an earlier one is still being handled.
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::MaterialUI>();
    if (!cell || !cell->info.meta) return false;
    isClicked = true;
    if (check.Get()) MoveCheck(hit);
    else SetCheck(hit);
    // The badge drawn on the cell decides the price, so the player pays what the strip shows.
    if (MatBuy* panelBuy = buy.Get()) panelBuy->BuyOption(cell->info.meta->type, cell->isDis);
    isClicked = false;
    return true;
}

void MatShopBoard::SetCheck(GameObject& parent) {
    GameObject* mark = engine::World::Get().CreateObject("check", &parent);
    mark->SetSize({64, 74});
    auto* img = mark->AddComponent<engine::Image>();
    img->SetSprite(stuff, "check");
    // The mark lies over the cell, so it must let touches through to it.
    img->SetTakesHits(false);
    check = mark->Id();
    MoveCheck(parent);
}

void MatShopBoard::MoveCheck(GameObject& parent) {
    GameObject* mark = check.Get();
    if (!mark) return;
    mark->SetParent(&parent, true);
    mark->SetAnchors({0, 1}, {0, 1});
    const engine::Vec2 size = parent.Size();
    // The offset is measured from the top left corner with y pointing up, hence the minus: a cell
    // of 150 by 200 puts the mark at (75, -100), its middle.
    mark->SetAnchoredPos({size.x / 2, -size.y / 2});
}

void MatShopBoard::PopUpOpen() {
    if (GameObject* offer = popup.Get()) offer->SetActive(true);
    // The video offer can be used only when the clock allows it, which is asked anew at each
    // opening.
    if (engine::Button* button = btnYesAd.Get()) button->SetInteractable(Time().CheckMatShopAdTime());
}

void MatShopBoard::PopUpClose() {
    if (GameObject* offer = popup.Get()) offer->SetActive(false);
}

void MatShopBoard::RefeshWithBerry() {
    // The wallet may refuse: then nothing is re-drawn and the notice says why.
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    // Payment comes first, so a refused one leaves the discounts, the strip and the popup as they
    // were.
    if (!inventory.Sub(redrawPrice)) {
        if (GameObject* notice = noBerry.Get()) notice->SetActive(true);
        return;
    }
    services::AnalyticsMng::Record("use_berry_discountproduct");
    Time().SetMatDisYN();
    if (ui::MyBerry* counter = myBerry.Get()) {
        counter->ShowBerry();
        counter->ShowDiff(-redrawPrice);
    }
    SetMat(true);
    if (GameObject* offer = popup.Get()) offer->SetActive(false);
}

void MatShopBoard::ShowAd() {
    // Without an ad manager nothing happens. The re-draw waits for the callback, which ignores
    // both of its numbers.
    if (auto* ad = services::AdMng::Find())
        ad->ShowRewardAd(services::AdMng::kMatShopRedraw, Object().Id(), [this](int, int) { RefreshWithAd(); });
}

void MatShopBoard::RefreshWithAd() {
    services::AnalyticsMng::Record("ad_discountproduct");
    Time().SetMatDisYN();
    // The popup stays open here, unlike after the berry re-draw, so the button is disabled at once
    // to stop a second request.
    if (engine::Button* button = btnYesAd.Get()) button->SetInteractable(false);
    Time().ChangeMatShopAdTime();
    SetMat(true);
}

// Removes only the mark; the cells stay, and the next touch makes a new mark.
void MatShopBoard::Off() {
    if (GameObject* mark = check.Get()) engine::World::Get().Destroy(mark);
    check = {};
}

void MatShopBoard::Close() {
    ClearCells();
    if (MatBuy* panelBuy = buy.Get()) panelBuy->Close();
    if (GameObject* banner = discount.Get()) {
        // The banner is left active with its popup hidden; SetDis decides at the next Load whether
        // the banner shows.
        banner->SetActive(true);
        if (GameObject* offer = popup.Get()) offer->SetActive(false);
    }
    if (MyMatsBoard* stock = myMats.Get()) stock->Close();
    if (GameObject* shop = panel.Get()) shop->SetActive(false);
    // Purchases and re-draws may have spent berries, so the cafe is told to show the balance
    // again.
    if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->ShowBerry();
}

// The action is taken by value so that it lives in the coroutine across the wait; a reference to
// the caller's temporary would dangle.
engine::Routine MatShopBoard::WaitSeconds(double sec, std::function<void()> action) {
    co_await engine::WaitSeconds(sec);
    action();
}

}  // namespace cafe
