/*
 * Gets the shared game data loaded in Awake, then records the visit and hands over to the board's
 * Init. Beyond that it only supplies the back-key option.
 */
#include "parttime/SandwichMng.h"

#include "cafe/GameState.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "parttime/SandwichBoard.h"
#include "services/AnalyticsMng.h"

namespace parttime {

void SandwichMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
    if (data.Has("sandwich"))
        if (engine::GameObject* o = data.Object("sandwich")) sandwich = o->Id();
}

void SandwichMng::Awake() { cafe::GameState::EnsureLoaded(); }

void SandwichMng::Init() {
    services::AnalyticsMng::Record("arbeit_1");
    engine::GameObject* o = sandwich.Get();
    // The search below this object is used only when no board object is set.
    SandwichBoard* board = o ? o->GetComponent<SandwichBoard>() : Object().GetComponentInChildren<SandwichBoard>(true);
    if (board) board->Init();
}

}  // namespace parttime
