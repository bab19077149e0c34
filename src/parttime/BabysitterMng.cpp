/*
 * Ties the screen into the scene's life. Awake makes sure the game state is loaded; Start then
 * logs the visit, hands the configured back option to the scene's InputController, if there is
 * one, and starts the linked board through Init.
 */
#include "parttime/BabysitterMng.h"

#include "cafe/GameState.h"
#include "engine/ComponentData.h"
#include "engine/World.h"
#include "parttime/BabysitterBoard.h"
#include "services/AnalyticsMng.h"
#include "town/InputController.h"
#include "ui/SceneField.h"

namespace parttime {

void BabysitterMng::Configure(const engine::ComponentData& data) {
    game::ReadBackOption(data, back);
    babysitter = ui::RefField<BabysitterBoard>(data, "babysitter", "Board");
}

void BabysitterMng::Awake() { cafe::GameState::EnsureLoaded(); }

void BabysitterMng::Start() {
    services::AnalyticsMng::Record("arbeit_2");
    if (engine::World* world = engine::World::Current())
        if (auto* in = world->FindFirst<game::InputController>(true)) in->back = back;
    Init();
}

void BabysitterMng::Init() {
    if (BabysitterBoard* board = babysitter.Get()) board->Init();
}

}  // namespace parttime
