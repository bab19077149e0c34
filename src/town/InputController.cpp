/*
 * Turns a held back key into one action at a time, chosen by the current mode. Update takes the
 * press, BackOpen picks the handler, and a short routine opens the gate for the next press. The
 * map and the options panel are held as object ids and looked up at each use, so a missing object
 * makes that action do nothing.
 */
#include "town/InputController.h"

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "town/BackKeyScreen.h"
#include "town/MapMng.h"

namespace game {

MapMng* InputController::Map() const {
    engine::GameObject* o = mapMng.Get();
    return o ? o->GetComponent<MapMng>() : nullptr;
}

void InputController::Update() {
    // isClick is the gate: while it is set, a key still held down does not act again.
    if (isClick || !engine::World::Get().BackHeld()) return;
    isClick = true;
    const SettingMng& settings = Singleton<SettingMng>::Instance();
    // IsLoaded is asked first so that Value is read only once the settings are there. In the
    // tutorial the press does nothing, yet it still starts the 0.3 second pause.
    if (!settings.IsLoaded() || !Singleton<SettingMng>::Instance().Value().IsTutorial()) BackOpen();
    StartRoutine(ClearClickAfter(0.3));
}

engine::Routine InputController::ClearClickAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    isClick = false;
}

void InputController::BackOpen() {
    switch (back) {
        case BackOption::MapWithout: OpenMapWithout(); break;
        case BackOption::Map: OpenMap(); break;
        case BackOption::Option: OpenOption(); break;
        case BackOption::MapWithAction: OpenMapWithAction(); break;
        case BackOption::OnlyAction: OpenAction(); break;
    }
}

void InputController::OpenMap() {
    if (MapMng* m = Map()) m->ToMap();
}

void InputController::OpenMapWithout() {
    if (MapMng* m = Map()) m->ToMapWithout();
}

// isBack is the panel's wanted state and flips with each press, so it must follow the panel
// whenever something else closes it, as Keep does.
void InputController::OpenOption() {
    isBack = !isBack;
    if (engine::GameObject* panel = option.Get()) panel->SetActive(isBack);
}

// The scene's action runs to its end before the map opens.
void InputController::OpenMapWithAction() {
    OpenAction();
    OpenMap();
}

void InputController::OpenAction() {
    // A scene sets its action before the mode that runs it; without one there is nothing to run.
    if (action) {
        // A copy is called, because the action may replace or clear `action` while it runs, which
        // would otherwise destroy the function in the middle of its own call.
        const auto run = action;
        run();
    }
}

void InputController::Keep() {
    if (engine::GameObject* panel = option.Get()) panel->SetActive(false);
    // Without this the next press in Option mode would flip isBack to false and leave the panel
    // closed.
    isBack = false;
}

void InputController::Exit() { engine::World::Get().QuitApp(); }

void InputController::Configure(const engine::ComponentData& data) {
    // A field that names no object leaves the id as it was.
    if (engine::GameObject* o = data.Object("option")) option = o->Id();
    if (engine::GameObject* o = data.Object("mapMng")) mapMng = o->Id();
    ReadBackOption(data, back);
}

void InputController::RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) {
    option = copyOf(option);
    mapMng = copyOf(mapMng);
}

}  // namespace game
