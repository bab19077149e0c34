/*
 * Walks through the child objects in order, hiding the previous step as the next appears. Touches
 * take process from 0 to 1 to 2, ToMap moves it on to 3, and one more touch makes it 4, which
 * hides the whole object.
 */
#include "villa/VillaTutorial.h"

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "services/AnalyticsMng.h"

namespace villa {

using game::Singleton;

void VillaTutorial::StartTutorial() {
    tutos.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) tutos.push_back(Object().Child(i)->Id());
    process = 0;
    Singleton<game::SettingMng>::Instance().Value().TutorialDone();
    Tutorial();
}

void VillaTutorial::ShowStep(int step, bool shown) {
    // With fewer children than steps, a missing step shows nothing but still counts in process.
    if (step < 0 || step >= static_cast<int>(tutos.size())) return;
    if (engine::GameObject* o = tutos[static_cast<size_t>(step)].Get()) o->SetActive(shown);
}

void VillaTutorial::Tutorial() {
    if (process >= lastStep) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    canNext = false;
    if (process > 0) ShowStep(process - 1, false);
    ShowStep(process, true);
    StartRoutine(AllowNext());
}

engine::Routine VillaTutorial::AllowNext() {
    co_await engine::WaitSeconds(touchGuard);
    canNext = true;
}

bool VillaTutorial::OnClick(engine::GameObject&) {
    // A touch during the guard or on the map step changes nothing, though the method returns true
    // either way.
    if (canNext && process != mapStep) {
        ++process;
        Tutorial();
    }
    return true;
}

void VillaTutorial::ToMap() {
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Home0);
    ShowStep(mapStep, false);
    ShowStep(mapStep + 1, true);
    process = mapStep + 1;
    // The step after it holds a moment too, so the press that ended the map step does not skip it.
    canNext = false;
    StartRoutine(AllowNext());
}

}  // namespace villa
