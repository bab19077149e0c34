/*
 * Brings the game up in two stages and then waits for a touch. Awake runs the boot sequence and
 * picks the logo by language; Start plays the music, swaps the loading picture for the touch
 * picture and starts the ads. The two stages and the click handler share loadDone, which decides
 * whether a touch opens the cafe.
 */
#include "boot/Logo.h"

#include "base/Singleton.h"
#include "core/BootSequence.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/AdMng.h"
#include "services/BoardAdsDay1Ent.h"
#include "services/LiveOp.h"
#include "services/MusicController.h"

namespace game {
namespace {

engine::ObjectId IdOf(engine::GameObject* o) { return o ? o->Id() : engine::ObjectId{}; }

}  // namespace

void Logo::Awake() {
    // Runs before anything else here, ahead of the first settings read and the service start-up
    // below.
    BootSequence::Run();
    engine::World& world = engine::World::Get();
    // Push messages: set up on the main thread once the service says it can run.
    if (auto* liveOp = world.FindFirst<services::LiveOp>(true)) liveOp->StartDependencyCheck();
    Show(engLogo, Singleton<SettingMng>::Instance().Value().Language() == Language::English);
    if (auto* ad = world.FindFirst<services::AdMng>(true)) ad->Init();
}

void Logo::Start() {
    engine::World& world = engine::World::Get();
    if (Singleton<SettingMng>::Instance().Value().PlayMusic())
        if (engine::GameObject* music = world.FindWithTag("music"))
            if (auto* player = music->GetComponent<services::MusicController>()) player->PlayMusic();
    // Opens the gate in ToCafe.
    loadDone = true;
    Show(loadingImg, false);
    Show(touchImg, true);
    if (auto* board = services::BoardAdsDay1Ent::Find()) board->ShowAds();
    if (auto* ad = services::AdMng::Find()) ad->InitAdNetwork();
}

// The touch counts as handled even before loading is done, when ToCafe does nothing.
bool Logo::OnClick(engine::GameObject&) {
    ToCafe();
    return true;
}

void Logo::ToCafe() {
    if (loadDone) engine::World::Get().LoadScene("cafe_scene");
}

void Logo::Configure(const engine::ComponentData& data) {
    touchImg = IdOf(data.Object("touchImg"));
    loadingImg = IdOf(data.Object("loadingImg"));
    engLogo = IdOf(data.Object("engLogo"));
}

}  // namespace game
