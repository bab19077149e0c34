/*
 * Runs the furniture shop of the cafe in use. Init fixes the cafe type and template paths, then
 * ShowFloor and Load list a floor, offer its upgrade or show the notice. A purchase goes from Buy,
 * which opens the panel, through Yes or No to Submit, which takes the berries, records the
 * facility and hands it to Use. Use flips it in or out of place, redraws the room and reloads the
 * list. These calls share floor (the one listed), facility and buy (the pending purchase) and up
 * (whether the next listing starts at the top).
 */
#include "cafe/FacilityShopBoard.h"

#include <string>

#include "base/Singleton.h"
#include "cafe/CafeGO.h"
#include "cafe/CafeMng.h"
#include "cafe/GameState.h"
#include "content/FacilityMng.h"
#include "content/UpgradeMng.h"
#include "core/InventoryMng.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "content/PathBuilder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/FacilityUI.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace cafe {
namespace {

using engine::GameObject;
using game::Singleton;

std::string Berries(int amount) { return std::to_string(amount) + (GameState::English() ? "berry" : "베리"); }

}  // namespace

void FacilityShopBoard::Configure(const engine::ComponentData& data) {
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "../MyBerry");
    content = ui::IdField(data, "content", "List/Content");
    bill = ui::IdField(data, "bill", "Bill");
    need = ui::IdField(data, "need", "Need");
    upgradeObj = ui::IdField(data, "upgradeObj", "Upgrade");
    noBerry = ui::IdField(data, "noBerry", "NoBerry");
    // Each floor has two tab objects: for floor 1 the fields are "tab1a" and "tab1d", by default
    // "Floor/1a" and "Floor/1d".
    for (int f = 0; f < 3; ++f) {
        const std::string n = std::to_string(f);
        btnAble[f] = ui::IdField(data, ("tab" + n + "a").c_str(), "Floor/" + n + "a");
        btnDisable[f] = ui::IdField(data, ("tab" + n + "d").c_str(), "Floor/" + n + "d");
    }
}

void FacilityShopBoard::Init() {
    const std::string folder = GameState::English() ? "prefab/facility/english/" : "prefab/facility/korean/";
    buyPath = folder + "facilitybuy";
    usePath = folder + "facilityuse";
    usedPath = folder + "facilityused";
    // Set here because ShowFloor leaves it alone when the floor was already 0, and the list would
    // keep its old scroll position.
    up = true;
    if (GameObject* parent = Object().Parent()) parent->SetActive(true);
    Object().SetActive(true);
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
    // Must come before ShowFloor, which looks up the open floors and the offers by this type.
    cafeType = Singleton<game::StoreMng>::Instance().Value().CurrentCafeType();
    ShowFloor(0);
}

void FacilityShopBoard::ShowFloor(int f) {
    if (f < 0 || f > 2) return;
    // A floor not open yet only brings up its offer or notice; the tabs stay on the floor listed, so a
    // notice that goes at a touch leaves them right.
    const auto cafe = Singleton<game::StoreMng>::Instance().Value().Get(cafeType);
    // The upgrade count is also the highest open floor: with 1 upgrade, floors 0 and 1 are listed
    // and floor 2 is not. A cafe without a record counts as 0, so its ground floor can still be
    // listed.
    if (f > (cafe ? cafe->upgrade.Count() : 0)) {
        Load(f);
        return;
    }
    for (int i = 0; i < 3; ++i) SetFloorBtn(i, i == f);
    // Another floor's list starts at its top.
    if (f != floor) up = true;
    Load(f);
}

// Hides all four pop-ups first, then takes one of three ways. With no upgrades yet, floor 0 is
// listed, floor 1 brings up the upgrade offer and floor 2 the notice. Both early ways return
// before floor and facilities change, so the list behind them stays as it was.
void FacilityShopBoard::Load(int f) {
    Show(bill, false);
    Show(need, false);
    Show(upgradeObj, false);
    Show(noBerry, false);
    const auto cafe = Singleton<game::StoreMng>::Instance().Value().Get(cafeType);
    upgrade = cafe ? cafe->upgrade.Count() : 0;
    if (f > upgrade) {
        upgradeFloor = f;
        if (f != upgrade + 1) {
            Show(need, true);
            return;
        }
        GameObject* offer = upgradeObj.Get();
        if (!offer) return;
        offer->SetActive(true);
        const bool english = GameState::English();
        // Floors count from 0 but are shown from 1, so f = 1 reads "2nd floor" or "2층".
        engine::SetText(offer->Find("Num"), english ? std::string(f == 1 ? "2nd " : "3rd ") + "floor" : std::to_string(f + 1) + "층");
        int cost = 0;
        try {
            // The cost is looked up by the upgrades already made, as in Upgrade, so the price
            // shown and the price taken come from the same entry.
            cost = Singleton<game::UpgradeMng>::Instance().Cost(cafeType, upgrade);
        } catch (const std::exception&) {
            offer->SetActive(false);  // no further floor to open
            return;
        }
        engine::SetText(offer->Find("Cost"), Berries(cost));
        return;
    }
    buy = true;
    floor = f;
    length = 0;
    for (const ui::Ref<ui::FacilityUI>& old : facilities)
        if (ui::FacilityUI* cell = old.Get()) engine::World::Get().Destroy(cell->ObjectPtr());
    facilities.clear();
    GameObject* list = content.Get();
    if (!list) return;
    // With up false the list keeps its scroll position and size, so switching an item does not
    // throw the player back to the top. The flag holds for one listing and is then true again.
    if (up) {
        list->SetAnchoredPos({0, 0});
        list->SetSize({contentWidth, minLength});
    } else {
        up = true;
    }
    const game::Store& store = Singleton<game::StoreMng>::Instance().Value();
    const std::string cafeName = "cafe" + std::to_string(static_cast<int>(cafeType));
    int column = 0;
    for (const auto& info : Singleton<game::FacilityMng>::Instance().Value()) {
        if (!info || info->cafeType != cafeType || info->floor != f) continue;
        const auto owned = store.Get(game::FacilityKey(info->type, info->floor));
        // Not owned gives the buying template, owned and in place the used one, owned and away the
        // use one.
        const std::string& path = !owned ? buyPath : owned->use ? usedPath : usePath;
        // Offers fill two columns from left to right, and y runs downwards as negative values,
        // with length as the top of the current row.
        const engine::Vec2 at{column == 0 ? 0.0f : columnX, -length};
        ui::FacilityUI* cell = ui::FacilityUI::BuildShop(info, cafeName, at, list, path);
        if (!cell) continue;
        facilities.emplace_back(cell);
        const float height = cell->Object().SizeDelta().y;
        // The left cell stretches the content and the right cell moves on to the next row. With
        // cells 300 high the rows start at 0, 350, 700, 1050 and 1400; the fourth ends at 1350,
        // within minLength, and the fifth makes the content 1700 high.
        if (column == 0) {
            if (length + height > minLength) list->SetSize({contentWidth, length + height});
        } else {
            length += height + rowGap;
        }
        column = 1 - column;
    }
}

std::vector<ui::FacilityUI*> FacilityShopBoard::Offers() const {
    std::vector<ui::FacilityUI*> out;
    // Cells already gone or on their way out are left out, so the result can be shorter than
    // facilities.
    for (const ui::Ref<ui::FacilityUI>& r : facilities)
        if (ui::FacilityUI* cell = r.Get(); cell && !cell->Object().IsDestroying()) out.push_back(cell);
    return out;
}

void FacilityShopBoard::Buy(const std::shared_ptr<game::FacilityInfo>& info) {
    GameObject* panel = bill.Get();
    if (!info || !panel) return;
    // Nothing is paid yet: the offer is remembered for Submit, with yes chosen beforehand.
    facility = info;
    buy = true;
    ShowChoice();
    panel->SetActive(true);
    if (GameObject* stuff = panel->Find("Stuff"))
        if (auto* image = stuff->GetComponent<engine::Image>())
            image->SetSprite(game::PathBuilder::BuildPath(info->type, "cafe" + std::to_string(static_cast<int>(info->cafeType))));
    engine::SetText(panel->Find("Cost"), Berries(info->price));
}

void FacilityShopBoard::Yes() {
    buy = true;
    ShowChoice();
}

void FacilityShopBoard::No() {
    buy = false;
    ShowChoice();
}

// The chosen answer shows its "Chk" object and the other its plain button, so one of each pair is
// on; a child that is not found is passed over.
void FacilityShopBoard::ShowChoice() {
    GameObject* panel = bill.Get();
    if (!panel) return;
    const auto show = [&](const char* name, bool on) {
        if (GameObject* o = panel->Find(name)) o->SetActive(on);
    };
    show("BtnYes", !buy);
    show("BtnYesChk", buy);
    show("BtnNo", buy);
    show("BtnNoChk", !buy);
}

void FacilityShopBoard::Submit() {
    if (buy && facility) {
        auto& store = Singleton<game::StoreMng>::Instance().Value();
        // An offer already bought is never paid for again.
        if (!store.Has(game::FacilityKey(facility->type, facility->floor))) {
            const int price = facility->price;
            // The wallet decides: when it refuses the payment nothing else changes.
            if (!Singleton<game::InventoryMng>::Instance().Value().Sub(price)) {
                // The refused offer is dropped and the choice goes back to yes, so the next
                // purchase panel starts afresh.
                Show(noBerry, true);
                Show(bill, false);
                facility.reset();
                buy = true;
                ShowChoice();
                return;
            }
            // Use flips this flag, so it has to start as false for the new facility to end up in
            // place.
            facility->use = false;
            store.Add(facility);
            if (ui::MyBerry* counter = myBerry.Get()) {
                counter->ShowBerry();
                counter->ShowDiff(-price);
            }
            if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->ShowBerry();  // the cafe's counter behind the panel too
            // The pending offer is cleared before Use runs, and this copy of the pointer keeps the
            // facility at hand for it.
            const auto bought = facility;
            facility.reset();
            buy = true;
            ShowChoice();
            Show(bill, false);
            Use(bought);
            return;
        }
    }
    // Reached when the answer is no, when no offer is pending or when it is already owned: the
    // panel closes without a payment.
    Show(bill, false);
    facility.reset();
    buy = true;
    ShowChoice();
}

void FacilityShopBoard::Use(const std::shared_ptr<game::FacilityInfo>& info) {
    if (!info) return;
    auto& store = Singleton<game::StoreMng>::Instance().Value();
    if (!store.Has(game::FacilityKey(info->type, info->floor))) return;  // only what is owned is put in place
    // Runs when a facility is put in place, not when it is taken away. A slot's variants have
    // consecutive type values: if the first is 10 and options is 3, then 10, 11 and 12 are
    // checked, and the owned ones in use are taken away, except the facility itself.
    if (!info->use && info->options > 1) {
        for (int i = 0; i < info->options; ++i) {
            const auto variant = static_cast<game::FacilityType>(static_cast<int>(info->FirstOfSlot()) + i);
            if (variant == info->type) continue;
            const auto other = store.Get(game::FacilityKey(variant, info->floor));
            if (other && other->use) store.SetFacility(*other, false);
        }
    }
    store.SetFacility(*info, !info->use);
    if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->UpdateCafeGO(store.CurrentCafeType());
    Refresh();
    // The list is rebuilt because the switched offers need another template, and it stays where
    // the player had scrolled to.
    up = false;
    Load(floor);
}

void FacilityShopBoard::Refresh() {
    // What is bought or switched shows in the room at once, under the panel.
    CafeMng* mng = CafeMng::Of(Object(), cafeMng);
    if (CafeGO* room = mng ? mng->curCafe.Get() : nullptr) {
        room->UpdateRooms();
        room->UpdateFacilities();
    }
}

void FacilityShopBoard::Upgrade() {
    auto& store = Singleton<game::StoreMng>::Instance().Value();
    const auto cafe = store.Get(cafeType);
    // Checked before any berries are taken, so a cafe with all its upgrades is not charged.
    if (!cafe || cafe->upgrade.Count() >= cafe->upgrade.max) return;
    int cost = 0;
    try {
        cost = Singleton<game::UpgradeMng>::Instance().Cost(cafeType, cafe->upgrade.Count());
    } catch (const std::exception&) {
        return;
    }
    // The wallet decides: when it refuses the payment nothing else changes.
    if (!Singleton<game::InventoryMng>::Instance().Value().Sub(cost)) {
        Show(noBerry, true);
        return;
    }
    if (ui::MyBerry* counter = myBerry.Get()) {
        counter->ShowBerry();
        counter->ShowDiff(-cost);
    }
    if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->ShowBerry();
    Show(upgradeObj, false);
    // Without a cafe manager the upgrade is made on the store's record and saved here.
    if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) mng->OnClickUpgrade();
    else if (cafe->Upgrade()) Singleton<game::StoreMng>::Instance().Save();
    Refresh();
    // The count is read again after the upgrade, so the tab and the list follow what the record
    // now says; upgradeFloor stands in if there is no record.
    const int opened = store.Get(cafeType) ? store.Get(cafeType)->upgrade.Count() : upgradeFloor;
    up = true;
    for (int i = 0; i < 3; ++i) SetFloorBtn(i, i == opened);
    Load(opened);
}

// Declining returns to the floor still listed, at its old scroll position.
void FacilityShopBoard::Later() {
    Show(upgradeObj, false);
    for (int i = 0; i < 3; ++i) SetFloorBtn(i, i == floor);
    up = false;
    Load(floor);
}

void FacilityShopBoard::SetFloorBtn(int f, bool active) {
    if (f < 0 || f > 2) return;
    Show(btnAble[f], active);
    Show(btnDisable[f], !active);
}

// floor changes only when Load lists a floor, so the tabs come back to the list on screen and not
// to the floor that was refused.
void FacilityShopBoard::BtnNoBerryClose() {
    Show(noBerry, false);
    for (int i = 0; i < 3; ++i) SetFloorBtn(i, i == floor);
}

void FacilityShopBoard::CloseNeed() {
    Show(need, false);
    for (int i = 0; i < 3; ++i) SetFloorBtn(i, i == floor);
}

void FacilityShopBoard::Close() {
    for (const ui::Ref<ui::FacilityUI>& old : facilities)
        if (ui::FacilityUI* cell = old.Get()) engine::World::Get().Destroy(cell->ObjectPtr());
    facilities.clear();
    facility.reset();
    // The tabs return to the ground floor, where Init opens the shop, while floor keeps its value
    // for the room change below.
    for (int i = 0; i < 3; ++i) SetFloorBtn(i, i == 0);
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowNull();
    if (GameObject* parent = Object().Parent()) parent->SetActive(false);
    Refresh();
    if (CafeMng* mng = CafeMng::Of(Object(), cafeMng)) {
        mng->ShowBerry();
        // The player sees the floor just furnished.
        if (mng->FloorOpen(floor)) mng->ChangeRoom(floor);
    }
}

}  // namespace cafe
