/*
 * Connects a scene to its delivery game: Awake makes sure the game state is loaded, and Init
 * records the visit and starts the board.
 */
#include "parttime/DeliveryMng.h"

#include "cafe/GameState.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "parttime/DeliveryBoard.h"
#include "services/AnalyticsMng.h"

namespace parttime {

void DeliveryMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
    if (data.Has("delivery"))
        if (engine::GameObject* o = data.Object("delivery")) delivery = o->Id();
}

void DeliveryMng::Awake() { cafe::GameState::EnsureLoaded(); }

void DeliveryMng::Init() {
    services::AnalyticsMng::Record("arbeit_3");
    engine::GameObject* o = delivery.Get();
    // The search below this object, hidden ones included, runs only when the configured object is
    // missing.
    DeliveryBoard* board = o ? o->GetComponent<DeliveryBoard>() : Object().GetComponentInChildren<DeliveryBoard>(true);
    if (board) board->Init();
}

}  // namespace parttime
