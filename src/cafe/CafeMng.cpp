#include "cafe/CafeMng.h"

#include "base/Singleton.h"
#include "cafe/CafeGO.h"
#include "cafe/CustomerMng.h"
#include "cafe/EmployeeGet.h"
#include "cafe/GameState.h"
#include "core/EmployeeDataMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/AnalyticsMng.h"
#include "ui/MyBerry.h"

namespace cafe {

using game::Singleton;

CafeMng* CafeMng::Of(const engine::GameObject& object) {
    if (CafeMng* own = object.GetComponentInParent<CafeMng>()) return own;
    engine::World* world = engine::World::Current();
    return world ? world->FindFirst<CafeMng>(true) : nullptr;
}

CafeMng* CafeMng::Of(const engine::GameObject& object, ui::Ref<CafeMng>& found) {
    if (CafeMng* known = found.Get()) return known;
    found = Of(object);
    return found.Get();
}

void CafeMng::Awake() {
    GameState::EnsureLoaded();
    customerMng = Object().GetComponent<CustomerMng>();
    cafeGos = Object().GetComponentsInChildren<CafeGO>(true);
    if (engine::GameObject* o = Object().Find("Room/MyBerry")) myBerry = o->GetComponent<ui::MyBerry>();
    cafemainTuto = Object().Find("CafemainTuto");
    tutorial = Object().Find("Tutorial");
    employeeGet = Object().Find("EmployeeGet");
}

void CafeMng::Load() {
    loaded = true;
    if (myBerry) myBerry->ShowBerry();
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    if (setting.IsTutorial()) {
        // The first-play tutorial runs the cafe on its own.
        if (tutorial) tutorial->SetActive(true);
        return;
    }
    if (!setting.CafemainTuto()) {
        if (cafemainTuto) cafemainTuto->SetActive(true);
        setting.CafemainTutoDone();
    }
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Cafe);
    CheckGet();
    Singleton<game::TimeMng>::Instance().Value().SetMatDisTime();
    UpdateCafeGO(Singleton<game::StoreMng>::Instance().Value().CurrentCafeType());
}

void CafeMng::UpdateCafeGO(game::CafeType cafeType) {
    if (curCafe && curCafe->type == cafeType) return;
    if (customerMng) customerMng->RemoveAll();
    curCafe = nullptr;
    for (CafeGO* g : cafeGos) {
        if (g->type == cafeType) curCafe = g;
        else g->Object().SetActive(false);
    }
    if (!curCafe) {
        engine::Log::Error("cafe_scene: no cafe object of type " + std::string(game::Name(cafeType)));
        return;
    }
    // Another cafe opens with nobody waiting.
    orders.Init();
    curCafe->Init();
    if (customerMng) customerMng->Init(curCafe->type, curCafe->floors);
}

void CafeMng::CheckGet() {
    // The earnings panel pays what GetBerry works out (and GetBerry takes the coffees' materials), so
    // nothing is asked while the scene has no panel to pay it.
    auto* panel = employeeGet ? employeeGet->GetComponent<EmployeeGet>() : nullptr;
    if (!panel) return;
    const int result = Singleton<game::EmployeeDataMng>::Instance().Value().GetBerry();
    if (result != 0) panel->Load(result);
}

void CafeMng::OnClickUpgrade() {
    auto& store = Singleton<game::StoreMng>::Instance();
    if (auto cafe = store.Value().Get(store.Value().CurrentCafeType())) {
        if (cafe->Upgrade()) store.Save();
    }
    if (curCafe) curCafe->UpdateRooms();
}

void CafeMng::ChangeRoom(int i) {
    if (curCafe) curCafe->ChangeRoomTo(i);
}

void CafeMng::SaveCloseTime() {
    if (!loaded) return;
    Singleton<game::EmployeeDataMng>::Instance().Value().ChangeCafeCloseTime(engine::Clock::Now());
}

}  // namespace cafe
