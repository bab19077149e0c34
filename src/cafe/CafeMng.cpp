/*
 * Runs the cafe scene from start to close. Awake collects the cafes, then Load either hands over
 * to the first-play tutorial or pays earnings and opens the current cafe through UpdateCafeGO.
 * That method is the one place where the cafe in use changes, and it resets customers, orders and
 * the shown floor together. Floor changes and upgrades work on curCafe and end by redrawing the
 * floor buttons, which depend on curCafe, shownFloor and the store's upgrade count.
 */
#include "cafe/CafeMng.h"

#include "base/Singleton.h"
#include "cafe/CafeGO.h"
#include "cafe/CafeTutorial.h"
#include "cafe/CustomerMng.h"
#include "cafe/EmployeeGet.h"
#include "cafe/GameState.h"
#include "cafe/OrderBoard.h"
#include "core/EmployeeDataMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Clock.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/AnalyticsMng.h"
#include "ui/MyBerry.h"
#include "ui/SceneField.h"

namespace cafe {

using game::Singleton;

CafeMng* CafeMng::Of(const engine::GameObject& object) {
    if (CafeMng* own = object.GetComponentInParent<CafeMng>()) return own;
    engine::World* world = engine::World::Current();
    return world ? world->FindFirst<CafeMng>(true) : nullptr;
}

// Once found, the controller is taken from the reference without a search. A search that finds
// nothing leaves the reference empty, so the next call searches again.
CafeMng* CafeMng::Of(const engine::GameObject& object, ui::Ref<CafeMng>& found) {
    if (CafeMng* known = found.Get()) return known;
    found = Of(object);
    return found.Get();
}

CustomerMng* CafeMng::Customers() const { return Object().GetComponent<CustomerMng>(); }

// Searches the scene only when the data named no board, and keeps the result; until a board is
// found, each call looks again.
OrderBoard* CafeMng::Board() {
    if (!orderBoard)
        if (engine::World* world = engine::World::Current()) orderBoard = world->FindFirst<OrderBoard>(true);
    return orderBoard.Get();
}

void CafeMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
    myBerry = ui::RefField<ui::MyBerry>(data, "myBerry", "Room/MyBerry");
    employeeGet = ui::RefField<EmployeeGet>(data, "employeeGet", "EmployeeGet");
    cafemainTuto = ui::IdField(data, "cafemainTuto", "CafemainTuto");
    tutorial = ui::IdField(data, "tutorial", "Tutorial");
    if (data.Has("orderBoard")) orderBoard = ui::Ref<OrderBoard>::On(data.Object("orderBoard"));
    floorButtons.clear();
    if (data.Has("floorButtons")) {
        // A null entry still takes a place as an empty id, because a button's position in the list
        // is its floor number.
        for (engine::GameObject* o : data.Objects("floorButtons")) floorButtons.push_back(o ? o->Id() : engine::ObjectId{});
    } else {
        for (const char* path : {"Hud/BtnFloor0", "Hud/BtnFloor1", "Hud/BtnFloor2"})
            if (engine::GameObject* o = Object().Find(path)) floorButtons.push_back(o->Id());
    }
    floorNotice = ui::IdField(data, "floorNotice", "Hud/FloorNotice");
}

// The list must be filled before UpdateCafeGO runs, since that method looks for the wanted cafe
// only here.
void CafeMng::Awake() {
    GameState::EnsureLoaded();
    cafeGos.clear();
    for (CafeGO* g : Object().GetComponentsInChildren<CafeGO>(true)) cafeGos.emplace_back(g);
}

void CafeMng::Load() {
    // Set before the tutorial branch returns, so the closing time is recorded after a tutorial
    // visit too.
    loaded = true;
    ShowBerry();
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (setting.IsTutorial()) {
        // The first-play tutorial runs the cafe on its own.
        engine::GameObject* o = tutorial.Get();
        if (auto* tuto = o ? o->GetComponent<CafeTutorial>() : nullptr) tuto->StartTutorial();
        else engine::Log::Error("cafe_scene: the first-play tutorial has no CafeTutorial panel");
        return;
    }
    if (!setting.CafemainTuto()) {
        if (engine::GameObject* o = cafemainTuto.Get()) o->SetActive(true);
        // Marked as done even when the scene has no help panel, so it is not tried again on the
        // next visit.
        setting.CafemainTutoDone();
    }
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Cafe);
    CheckGet();
    Singleton<game::TimeMng>::Instance().Value().SetMatDisTime();
    UpdateCafeGO(Singleton<game::StoreMng>::Instance().Value().CurrentCafeType());
}

// Asking for the cafe already in use changes nothing, so its customers and orders stay. Otherwise
// the customers go first, while their old cafe is still in place, and come back last, once the new
// cafe is set up. If no cafe has the type, the others are still hidden and curCafe ends up empty.
void CafeMng::UpdateCafeGO(game::CafeType cafeType) {
    if (CafeGO* in = curCafe.Get(); in && in->type == cafeType) return;
    CustomerMng* customers = Customers();
    if (customers) customers->RemoveAll();
    CafeGO* chosen = nullptr;
    for (const ui::Ref<CafeGO>& ref : cafeGos) {
        CafeGO* g = ref.Get();
        if (!g) continue;
        if (g->type == cafeType) chosen = g;
        else g->Object().SetActive(false);
    }
    curCafe = chosen;
    if (!chosen) {
        engine::Log::Error("cafe_scene: no cafe object of type " + std::string(game::Name(cafeType)));
        return;
    }
    // Another cafe opens with nobody waiting.
    orders.Init();
    chosen->Init();
    shownFloor = 0;  // a cafe opens on its ground floor
    // Reads curCafe and shownFloor, so it must follow both assignments.
    ShowFloorButtons();
    if (customers) {
        std::vector<engine::ObjectId> floors;
        // Null floors are passed as empty ids to keep each id at its floor's index.
        for (engine::GameObject* f : chosen->floors) floors.push_back(f ? f->Id() : engine::ObjectId{});
        customers->Init(chosen->type, floors);
    }
}

void CafeMng::CheckGet() {
    // The earnings panel pays what GetBerry works out (and GetBerry takes the coffees' materials), so
    // nothing is asked while the scene has no panel to pay it.
    EmployeeGet* panel = employeeGet.Get();
    if (!panel) return;
    const int result = Singleton<game::EmployeeDataMng>::Instance().Value().GetBerry();
    if (result == 0) return;
    panel->Load(result);
    ShowBerry();  // the counter shows the wallet with the earnings in it
}

// The store is saved only when Upgrade succeeds. Stairs and buttons are refreshed afterwards
// because both read the new upgrade count.
void CafeMng::OnClickUpgrade() {
    auto& store = Singleton<game::StoreMng>::Instance();
    if (auto cafe = store.Value().Get(store.Value().CurrentCafeType())) {
        if (cafe->Upgrade()) store.Save();
    }
    if (CafeGO* in = curCafe.Get()) in->UpdateRooms();
    ShowFloorButtons();
}

// With one upgrade, floor 1 is open (1 >= 1) and floor 2 is not (1 < 2). Without a cafe in use, or
// without its store entry, only floor 0 counts as open.
bool CafeMng::FloorOpen(int i) const {
    if (i == 0) return true;
    CafeGO* in = curCafe.Get();
    if (!in || i < 0) return false;
    auto cafe = Singleton<game::StoreMng>::Instance().Value().Get(in->type);
    return cafe && cafe->upgrade.Count() >= i;
}

// An index outside the cafe's floors is ignored. A floor not built yet brings up the notice and
// leaves the shown floor as it was.
void CafeMng::ChangeRoom(int i) {
    CafeGO* in = curCafe.Get();
    if (!in || i < 0 || i >= static_cast<int>(in->floors.size())) return;
    if (!FloorOpen(i)) {
        if (engine::GameObject* notice = floorNotice.Get()) {
            notice->SetActive(true);  // first: showing it labels it in the player's language
            // Floors count from 0 here but from 1 for the player, so index 1 reads "2F".
            const std::string floor = std::to_string(i + 1);
            engine::GameObject* label = notice->Find("Text");
            if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
                text->SetText(GameState::English() ? floor + "F isn't built yet.\nA cafe upgrade builds it."
                                                   : floor + "층은 아직 지어지지 않았어요.\n카페를 넓히면 생겨요.");
        }
        return;
    }
    in->ChangeRoomTo(i);
    shownFloor = i;
    ShowFloorButtons();
}

void CafeMng::ShowFloorButtons() {
    for (size_t i = 0; i < floorButtons.size(); ++i) {
        engine::GameObject* button = floorButtons[i].Get();
        auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        const int floor = static_cast<int>(i);
        // Not built is tested first, so the shown and open looks are left to floors that can be
        // entered.
        image->SetSprite(!FloorOpen(floor) ? "img/ui/tab_floor_off" : floor == shownFloor ? "img/ui/tab_floor_on" : "img/ui/tab_floor");
    }
}

void CafeMng::ShowBerry() {
    if (ui::MyBerry* counter = myBerry.Get()) counter->ShowBerry();
}

void CafeMng::SaveCloseTime() {
    // Leaving or pausing before Load has run must not record a closing time, as the cafe was never
    // opened.
    if (!loaded) return;
    Singleton<game::EmployeeDataMng>::Instance().Value().ChangeCafeCloseTime(engine::Clock::Now());
}

}  // namespace cafe
