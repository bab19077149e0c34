/*
 * Runs the title screen: Awake does the boot work and shows or hides the English logo, Start swaps
 * the loading image for the touch image, and a click then opens the cafe scene.
 */
#include "core/Logo.h"

#include "core/BootSequence.h"
#include "core/SettingMng.h"
#include "core/Singleton.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {
namespace {

// Looks the object up by id at each call, so one that is unset or gone is skipped.
void Show(engine::ObjectId id, bool shown) {
    if (engine::GameObject* o = id.Get()) o->SetActive(shown);
}

engine::ObjectId IdOf(engine::GameObject* o) { return o ? o->Id() : engine::ObjectId{}; }

}  // namespace

void Logo::Awake() {
    BootSequence::Run();
    Show(engLogo, Singleton<SettingMng>::Instance().Value().Language() == 2);
}

void Logo::Start() {
    loadDone = true;
    Show(loadingImg, false);
    Show(touchImg, true);
}

bool Logo::OnClick(engine::GameObject&) {
    ToCafe();
    return true;
}

void Logo::ToCafe() {
    // A click before Start has set loadDone changes no scene, though OnClick still returns true.
    if (loadDone) engine::World::Get().LoadScene("cafe_scene");
}

void Logo::Configure(const engine::ComponentData& data) {
    touchImg = IdOf(data.Object("touchImg"));
    loadingImg = IdOf(data.Object("loadingImg"));
    engLogo = IdOf(data.Object("engLogo"));
}

}  // namespace game
