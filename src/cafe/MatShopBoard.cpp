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
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/AdMng.h"
#include "services/AnalyticsMng.h"
#include "ui/MaterialUI.h"
#include "ui/MyBerry.h"

namespace cafe {

using engine::GameObject;
using game::Singleton;

namespace {

game::TimeInfo& Time() { return Singleton<game::TimeMng>::Instance().Value(); }

}  // namespace

void MatShopBoard::Load() {
    GameObject* panel = Object().Parent();
    if (panel) {
        panel->SetActive(true);
        if (GameObject* o = panel->Find("Buy")) buy = o->GetComponent<MatBuy>();
        if (GameObject* o = panel->Find("MyBerry")) myBerry = o->GetComponent<ui::MyBerry>();
    }
    Object().SetActive(true);
    content = Object().Find("Strip/Content");
    Time().SetMatDisTime();
    if (buy) {
        GameObject* label = Object().Find("DiscountText");
        buy->Init(label ? label->GetComponent<engine::Text>() : nullptr);
    }
    discount = Object().Find("Discount");
    if (GameObject* o = Object().Find("Discount/Popup/BtnYesAd")) btnYesAd = o->GetComponent<engine::Button>();
    cafeMng = engine::World::Get().FindFirst<CafeMng>(true);
    SetDis(discount);
    if (panel)
        if (GameObject* o = panel->Find("MyMats"))
            if (auto* board = o->GetComponent<MyMatsBoard>()) board->Load(-1);
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (!setting.MatshopTuto()) {
        if (panel)
            if (GameObject* tuto = panel->Find("Tuto")) tuto->SetActive(true);
        setting.MatshopTutoDone();
    }
    if (myBerry) myBerry->ShowBerry();
}

void MatShopBoard::SetDis(GameObject* g) {
    // A wait for the window to open may end after the whole window is over (the app spent it in the
    // background): the next window is drawn then, rather than waiting again every frame for a past one.
    Time().SetMatDisTime();
    const game::TimeInfo& t = Time();
    const auto description = t.GetDisTime();
    float fraction = 0;
    if (windowRoutine) StopRoutine(windowRoutine);
    windowRoutine = {};
    if (t.IsDis()) {
        SetMat(true);
        if (g) g->SetActive(true);
        fraction = t.matDisPercent;
        if (fraction > 1) fraction /= 100.0f;
        const double wait = t.DisDoneInterval().TotalSeconds() + 1;
        if (Object().ActiveInHierarchy())
            windowRoutine = StartRoutine(WaitSeconds(wait, [this, g] {
                Time().SetMatDisTime();
                SetDis(g);
            }));
    } else {
        SetMat(false);
        if (g) g->SetActive(false);
        const double wait = t.DisStartInterval().TotalSeconds() + 1;
        if (Object().ActiveInHierarchy()) windowRoutine = StartRoutine(WaitSeconds(wait, [this, g] { SetDis(g); }));
    }
    if (buy) buy->Load(fraction, description);
}

void MatShopBoard::SetMat(bool isDis) {
    for (ui::MaterialUI* m : mats) engine::World::Get().Destroy(m->ObjectPtr());
    mats.clear();
    check = nullptr;
    length = 0;
    if (!content) return;
    const game::CafeType cafeType = Singleton<game::StoreMng>::Instance().Value().CurrentCafeType();
    const std::vector<bool> flags = Time().GetMatShopDis();
    Singleton<game::MaterialMng>::Instance().ForEach(cafeType, [&](const std::shared_ptr<const game::MaterialMeta>& meta) {
        const size_t i = static_cast<size_t>(meta->type);
        const bool badge = isDis && i < flags.size() && flags[i];
        ui::MaterialUI* cell = ui::MaterialUI::BuildDiff(meta, {length, 0}, content, badge);
        mats.push_back(cell);
        length += cell->Object().Size().x;
    });
    if (length > minLength) content->SetSize({length, 597});
}

bool MatShopBoard::OnClick(GameObject& hit) {
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::MaterialUI>();
    if (!cell || !cell->info.meta) return false;
    isClicked = true;
    if (check) MoveCheck(hit);
    else SetCheck(hit);
    if (buy) buy->BuyOption(cell->info.meta->type, cell->isDis);
    isClicked = false;
    return true;
}

void MatShopBoard::SetCheck(GameObject& parent) {
    check = engine::World::Get().CreateObject("check", &parent);
    check->SetSize({64, 74});
    auto* img = check->AddComponent<engine::Image>();
    img->SetSprite(stuff, "check");
    img->SetTakesHits(false);
    MoveCheck(parent);
}

void MatShopBoard::MoveCheck(GameObject& parent) {
    if (!check) return;
    check->SetParent(&parent, true);
    check->SetAnchors({0, 1}, {0, 1});
    const engine::Vec2 size = parent.Size();
    check->SetAnchoredPos({size.x / 2, -size.y / 2});
}

void MatShopBoard::PopUpOpen() {
    if (GameObject* popup = Object().Find("Discount/Popup")) popup->SetActive(true);
    if (btnYesAd) btnYesAd->SetInteractable(Time().CheckMatShopAdTime());
}

void MatShopBoard::PopUpClose() {
    if (GameObject* popup = Object().Find("Discount/Popup")) popup->SetActive(false);
}

void MatShopBoard::RefeshWithBerry() {
    // The wallet may refuse: then nothing is re-drawn and the notice says why.
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    if (!inventory.Sub(redrawPrice)) {
        if (GameObject* panel = Object().Parent())
            if (GameObject* notice = panel->Find("NoBerry")) notice->SetActive(true);
        return;
    }
    services::AnalyticsMng::Record("use_berry_discountproduct");
    Time().SetMatDisYN();
    if (myBerry) {
        myBerry->ShowBerry();
        myBerry->ShowDiff(-redrawPrice);
    }
    SetMat(true);
    if (GameObject* popup = Object().Find("Discount/Popup")) popup->SetActive(false);
}

void MatShopBoard::ShowAd() {
    // The controller pays the re-draw through OnVideoRewarded once the video has been watched.
    if (auto* ad = services::AdMng::Find()) {
        ad->where = kVideoCode;
        ad->obj = Object().Id();
        ad->ShowRewardAd();
    }
}

void MatShopBoard::OnVideoRewarded(int where, int) {
    if (where == kVideoCode) RefreshWithAd();
}

void MatShopBoard::RefreshWithAd() {
    services::AnalyticsMng::Record("ad_discountproduct");
    Time().SetMatDisYN();
    if (btnYesAd) btnYesAd->SetInteractable(false);
    Time().ChangeMatShopAdTime();
    SetMat(true);
}

void MatShopBoard::Off() {
    if (check) engine::World::Get().Destroy(check);
    check = nullptr;
}

void MatShopBoard::Close() {
    for (ui::MaterialUI* m : mats) engine::World::Get().Destroy(m->ObjectPtr());
    mats.clear();
    check = nullptr;
    if (buy) buy->Close();
    if (discount) {
        discount->SetActive(true);
        if (GameObject* popup = discount->Find("Popup")) popup->SetActive(false);
    }
    if (GameObject* panel = Object().Parent()) {
        if (GameObject* o = panel->Find("MyMats"))
            if (auto* board = o->GetComponent<MyMatsBoard>()) board->Close();
        panel->SetActive(false);
    }
    if (cafeMng && cafeMng->myBerry) cafeMng->myBerry->ShowBerry();
}

engine::Routine MatShopBoard::WaitSeconds(double sec, std::function<void()> action) {
    co_await engine::WaitSeconds(sec);
    action();
}

}  // namespace cafe
