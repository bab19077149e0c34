/*
 * Brings the find screen up in order: the item board is initialised first, then FindConChk, whose
 * ChkCon call follows its own Init. The tutorial flag read at the start decides which first visit
 * is recorded and whether the tutorial pages open, with page 0 alone showing.
 */
#include "find/FindMng.h"

#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "find/FindConChk.h"
#include "find/ItemUse.h"
#include "services/AnalyticsMng.h"
#include "ui/StarShow.h"

namespace find {

void FindMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
}

void FindMng::Awake() { cafe::GameState::EnsureLoaded(); }

void FindMng::Start() {
    isTutorial = game::Singleton<game::SettingMng>::Instance().Value().IsTutorial();
    auto* find = Object().GetComponent<FindConChk>();
    auto* itemUse = Object().GetComponentInChildren<ItemUse>(true);
    // Both parts are looked up before either is initialised, so with one missing nothing is set up
    // and no visit is recorded.
    if (!find || !itemUse) {
        engine::Log::Error("find_scene: the screen needs a FindConChk and an ItemUse");
        return;
    }
    itemUse->Init();
    find->Init();
    find->ChkCon(false);
    if (isTutorial) {
        services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Tutorial2);
        if (engine::GameObject* tuto = find->tuto.Get()) {
            tuto->SetActive(true);
            for (int i = 0; i < tuto->ChildCount(); ++i) tuto->Child(i)->SetActive(i == 0);
        }
    } else {
        services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Lake);
    }
    for (ui::StarShow* star : Object().GetComponentsInChildren<ui::StarShow>(true)) star->Init();
}

}  // namespace find
