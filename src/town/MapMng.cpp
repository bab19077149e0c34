/*
 * Switches a scene between its main object and the map by activating one and hiding the other, and
 * loads the town's other scenes by name. ToMap and ToOrigin are the two directions: each sets the
 * time scale to 1, swaps what is active, then tells the InputController which back mode fits what
 * is now visible. Other objects are held as ids and resolved at each use, so a missing one is
 * skipped.
 */
#include "town/MapMng.h"

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/AdMng.h"
#include "services/AnalyticsMng.h"
#include "town/BackKeyScreen.h"
#include "town/InputController.h"
#include "town/ManualMng.h"
#include "ui/MyBerry.h"

namespace game {
namespace {

engine::ObjectId IdOf(engine::GameObject* o) { return o ? o->Id() : engine::ObjectId{}; }

}  // namespace

engine::GameObject* MapMng::Origin() {
    // An id already set, by scene data or by an earlier search, ends the lookup here, so a root
    // added later does not replace it.
    if (origin) return origin.Get();
    // The scene's main object: its first root, unless that is the map's own root.
    engine::GameObject* own = &Object();
    while (own->Parent()) own = own->Parent();
    // The map may sit below another object, so its topmost ancestor is the root to skip. If that
    // is the only root, `origin` stays unset and the next call searches again.
    for (auto& root : engine::World::Get().SceneRoots())
        if (root.get() != own) {
            origin = root->Id();
            break;
        }
    return origin.Get();
}

InputController* MapMng::Input() const {
    engine::GameObject* o = input.Get();
    return o ? o->GetComponent<InputController>() : nullptr;
}

void MapMng::ToMap() {
    engine::World::Get().SetTimeScale(1);
    if (engine::GameObject* o = Origin()) o->SetActive(false);
    Object().SetActive(true);
    if (InputController* in = Input()) in->back = BackOption::Option;
    RefreshBerry();
    ForgetAdRequest();
}

// Unlike ToMap, leaves the main object and the time scale as they are.
void MapMng::ToMapWithout() {
    Object().SetActive(true);
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Home);
    if (InputController* in = Input()) in->back = BackOption::Option;
    RefreshBerry();
    ForgetAdRequest();
}

void MapMng::ToOrigin() {
    engine::World::Get().SetTimeScale(1);
    engine::GameObject* o = Origin();
    if (o) o->SetActive(true);
    Object().SetActive(false);
    if (InputController* in = Input()) {
        const BackKeyScreen* screen = o ? o->GetComponent<BackKeyScreen>() : nullptr;
        // Without a main object, or when it has no BackKeyScreen, the back key falls back to
        // opening the map.
        in->back = screen ? screen->ScreenBack() : BackOption::Map;
    }
}

void MapMng::Go(const std::string& scene) {
    engine::World::Get().SetTimeScale(1);
    engine::World::Get().LoadScene(scene);
}

void MapMng::ToCafe() { Go("cafe_scene"); }
void MapMng::ToFind() { Go("find_scene"); }
void MapMng::ToMy() { Go("villa_scene"); }
void MapMng::ToParttime() { Go("parttime_scene"); }
void MapMng::ToShop() { Go("shop_scene"); }
void MapMng::ToTree() { Go("tree_scene"); }

void MapMng::OpenManual() {
    // The language is read at each call, so a change made in the settings decides the next
    // opening. Any language but English gets `manual`.
    const bool english = Singleton<SettingMng>::Instance().CurrentLanguage() == Language::English;
    engine::GameObject* o = (english ? manualeng : manual).Get();
    if (auto* m = o ? o->GetComponent<ManualMng>() : nullptr) m->ManualOn();
}

void MapMng::RefreshBerry() {
    if (engine::GameObject* o = myBerry.Get())
        if (auto* counter = o->GetComponent<ui::MyBerry>()) counter->ShowBerry();
}

void MapMng::ForgetAdRequest() {
    if (auto* ad = services::AdMng::Find()) ad->ForgetRequest();
}

void MapMng::Configure(const engine::ComponentData& data) {
    // Only `origin` is guarded: when the data does not name it, it stays unset for Origin() to
    // find.
    if (data.Has("origin")) origin = IdOf(data.Object("origin"));
    input = IdOf(data.Object("input"));
    myBerry = IdOf(data.Object("myBerry"));
    manual = IdOf(data.Object("manual"));
    manualeng = IdOf(data.Object("manualeng"));
}

void MapMng::RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) {
    // A new ObjectId field has to join this list, or it keeps its old id while the others are
    // rewritten.
    for (engine::ObjectId* id : {&origin, &input, &myBerry, &manual, &manualeng}) *id = copyOf(*id);
}

}  // namespace game
