/*
 * Lets the player move to an owned cafe or buy another. DoorOpen either switches the scene and
 * closes the board, or puts the catalogue cafe in the field cafe and opens the bill. Buy works
 * only on that field, and Later, NoBerryClose and a finished purchase clear it. Signs are redrawn
 * from the store rather than changed one by one, so SetImages has to follow a change of ownership.
 */
#include "cafe/CafeShopBoard.h"

#include <string>

#include "base/Singleton.h"
#include "cafe/CafeMng.h"
#include "cafe/GameState.h"
#include "content/CafeDataMng.h"
#include "core/InventoryMng.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace cafe {
namespace {

using engine::GameObject;
using game::Singleton;

}  // namespace

void CafeShopBoard::Configure(const engine::ComponentData& data) {
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "../MyBerry");
    bill = ui::IdField(data, "bill", "Bill");
    noBerry = ui::IdField(data, "noBerry", "NoBerry");
    const char* names[3] = {"Cafe0Sign", "Cafe1Sign", "Cafe2Sign"};
    for (int i = 0; i < 3; ++i) signs[i] = ui::IdField(data, names[i], names[i]);
}

void CafeShopBoard::Load() {
    // Close hides the parent, so showing this object alone would not bring the board back.
    if (GameObject* parent = Object().Parent()) parent->SetActive(true);
    Object().SetActive(true);
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
    Show(bill, false);
    Show(noBerry, false);
    // With no cafe chosen, Buy does nothing until a sign is touched.
    cafe.reset();
    SetImages();
}

// Refreshes has along with the signs, and DoorOpen relies on it. The current cafe counts as owned
// even if the store has no entry for it.
void CafeShopBoard::SetImages() {
    const game::Store& store = Singleton<game::StoreMng>::Instance().Value();
    for (int i = 0; i < 3; ++i) {
        const auto type = static_cast<game::CafeType>(i);
        has[i] = store.CurrentCafeType() == type || store.Get(type) != nullptr;
        SetSign(i, store.CurrentCafeType() == type ? "open" : has[i] ? "closed" : "needbuy");
    }
}

void CafeShopBoard::SetSign(int sign, const char* look) {
    GameObject* o = signs[sign].Get();
    if (!o) return;
    if (auto* image = o->GetComponent<engine::Image>()) image->SetSprite(stuffs, look);
    // The sign's picture says it (a tick, a door, a lock); the caption under it says it in words.
    const std::string name = look;
    const bool english = GameState::English();
    std::string caption = name == "open" ? (english ? "Open now" : "영업 중") : name == "closed" ? (english ? "Tap to go" : "눌러서 가기") : "";
    // An empty caption means the cafe is for sale, so its price is shown instead: 500 gives
    // "500berry" in English. A cafe missing from the catalogue shows 0.
    if (caption.empty()) {
        const auto info = Singleton<game::CafeDataMng>::Instance().GetCafeInfo(static_cast<game::CafeType>(sign));
        caption = std::to_string(info ? info->Price() : 0) + (english ? "berry" : "베리");
    }
    engine::SetText(o->Find("Label"), caption);
}

void CafeShopBoard::DoorOpen(int index) {
    Show(noBerry, false);
    if (index < 0 || index > 2) return;
    const auto type = static_cast<game::CafeType>(index);
    // Ownership may have changed since the signs were drawn, so has is renewed before it is
    // tested.
    SetImages();
    if (has[index]) {
        auto& store = Singleton<game::StoreMng>::Instance();
        // Touching the sign of the current cafe leaves the store alone and just closes the board.
        if (store.Value().CurrentCafeType() != type) store.Value().SetCurrentCafe(type);
        if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->UpdateCafeGO(type);
        Close();
        return;
    }
    cafe = Singleton<game::CafeDataMng>::Instance().GetCafeInfo(type);
    GameObject* panel = bill.Get();
    if (!cafe || !panel) return;
    panel->SetActive(true);
    if (GameObject* stuff = panel->Find("Stuff"))
        if (auto* image = stuff->GetComponent<engine::Image>()) image->SetSprite(stuffs, "cafe" + std::to_string(index));
    engine::SetText(panel->Find("Cost"), std::to_string(cafe->Price()) + (GameState::English() ? "berry" : "베리"));
}

// The order matters: ownership is checked, then the wallet is charged, and only then is the cafe
// added. On a refused payment the bill and the chosen cafe stay until NoBerryClose or Later clears
// them.
void CafeShopBoard::Buy() {
    if (!cafe) return;
    auto& store = Singleton<game::StoreMng>::Instance();
    // A cafe already owned is never paid for twice (a second tap on a panel not closed yet).
    if (store.Value().Get(cafe->Type())) {
        Later();
        return;
    }
    // Kept in a local because the counter still needs it, as a negative difference, after the
    // payment.
    const int price = cafe->Price();
    // The wallet decides: when it refuses the payment nothing else changes.
    if (!Singleton<game::InventoryMng>::Instance().Value().Sub(price)) {
        Show(noBerry, true);
        return;
    }
    store.Value().Add(cafe);
    if (ui::MyBerry* counter = myBerry.Get()) {
        counter->ShowBerry();
        counter->ShowDiff(-price);
    }
    if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->ShowBerry();  // the cafe's counter behind the panel too
    cafe.reset();
    // Follows Add, so the new cafe's sign goes from "needbuy" to "closed"; it is owned but not the
    // current one.
    SetImages();
    Show(bill, false);
}

void CafeShopBoard::Later() {
    cafe.reset();
    Show(bill, false);
}

// Drops the purchase as well as the notice, so a sign must be touched again to retry.
void CafeShopBoard::NoBerryClose() {
    cafe.reset();
    Show(bill, false);
    Show(noBerry, false);
}

void CafeShopBoard::Close() {
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowNull();
    if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->ShowBerry();
    if (GameObject* parent = Object().Parent()) parent->SetActive(false);
}

}  // namespace cafe
