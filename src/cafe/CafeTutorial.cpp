/*
 * Steps through the first-play pages, which are this object's children in order. process is the
 * index of the page on show; Advance raises it and Tutorial swaps the pages, ending the tutorial
 * after the last one. Touches move most steps on, while ToCafe and ToMap also switch between map
 * and cafe.
 */
#include "cafe/CafeTutorial.h"

#include "base/Singleton.h"
#include "cafe/CafeMng.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/AnalyticsMng.h"

namespace cafe {
namespace {

engine::ObjectId FindId(const std::string& path) {
    engine::GameObject* o = engine::World::Get().FindPath(path);
    if (!o) engine::Log::Error("cafe tutorial: no object '" + path + "' in the scene");
    return o ? o->Id() : engine::ObjectId{};
}

}  // namespace

void CafeTutorial::Configure(const engine::ComponentData& data) {
    mapPath = data.String("map", mapPath);
    cafePath = data.String("cafe", cafePath);
    cafeRoomPath = data.String("cafeRoom", cafeRoomPath);
}

void CafeTutorial::StartTutorial() {
    map = FindId(mapPath);
    cafe = FindId(cafePath);
    tutos.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) tutos.push_back(Object().Child(i)->Id());
    process = 0;
    Init();
}

void CafeTutorial::Init() {
    Object().SetActive(true);
    Show(map, true);
    Show(cafe, false);
    for (engine::ObjectId page : tutos) Show(page, false);
    Tutorial();
}

// Hides page process - 1 and shows page process; with five pages, process 5 hides page 4 and ends.
// The old guard is stopped first, or it could set canNext too early on the new page.
void CafeTutorial::Tutorial() {
    canNext = false;
    StopRoutine(guard);
    if (process > 0 && process - 1 < static_cast<int>(tutos.size())) Show(tutos[process - 1], false);
    if (process >= static_cast<int>(tutos.size())) {
        // The pages are done: the map stays open under nothing.
        Object().SetActive(false);
        return;
    }
    Show(tutos[process], true);
    guard = StartRoutine(Guard());
}

engine::Routine CafeTutorial::Guard() {
    co_await engine::WaitSeconds(kGuardSeconds);
    canNext = true;
}

void CafeTutorial::Advance() {
    ++process;
    Tutorial();
}

// A touch is reported as handled even when it does not advance. ToCafe and ToMap advance without
// this test.
bool CafeTutorial::OnClick(engine::GameObject&) {
    if (canNext && process != kCafePage && process < kLastTouchPage) Advance();
    return true;
}

void CafeTutorial::ToCafe() {
    services::AnalyticsMng::RecordFirstVisit(services::FirstVisit::Tutorial1);
    Show(map, false);
    Show(cafe, true);
    if (engine::GameObject* room = engine::World::Get().FindPath(cafeRoomPath)) room->SetActive(true);
    // The cafe in use, dressed as the player will find it (no customers come during the tutorial).
    if (engine::GameObject* c = cafe.Get())
        if (auto* mng = c->GetComponent<CafeMng>())
            mng->UpdateCafeGO(game::Singleton<game::StoreMng>::Instance().Value().CurrentCafeType());
    Advance();
}

void CafeTutorial::ToMap() {
    Show(map, true);
    Show(cafe, false);
    Advance();
}

}  // namespace cafe
