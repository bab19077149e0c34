/*
 * Fills the component registry by calling each module's registration function and then adding
 * three sample widgets under fixed names, all of which has to happen before a scene that uses them
 * loads.
 */
#include "app/GameRegistry.h"

#include "app/SampleCountdown.h"
#include "app/SampleDraggable.h"
#include "app/SampleDropTarget.h"
#include "boot/BootComponents.h"
#include "cafe/CafeComponents.h"
#include "engine/ComponentRegistry.h"
#include "parttime/ParttimeComponents.h"
#include "find/FindComponents.h"
#include "services/ServiceComponents.h"
#include "town/TownComponents.h"
#include "ui/UiComponents.h"
#include "villa/VillaComponents.h"

namespace app {

void GameRegistry::RegisterAll() {
    engine::RegisterEngineComponents();
    ui::RegisterComponents();
    game::RegisterBootComponents();
    game::RegisterTownComponents();
    services::RegisterComponents();
    cafe::RegisterComponents();
    parttime::RegisterComponents();
    villa::RegisterComponents();
    find::RegisterComponents();
    // Small widgets the engine's demo and test scenes use.
    engine::ComponentRegistry::Register<SampleDraggable>("SampleDraggable");
    engine::ComponentRegistry::Register<SampleDropTarget>("SampleDropTarget");
    // Begin and LoadScene are also registered by name, so the strings are part of the contract
    // with the data that refers to them and must not change alone.
    engine::ComponentRegistry::Register<SampleCountdown>("SampleCountdown")
        .Method("Begin", &SampleCountdown::Begin)
        .Method("LoadScene", &SampleCountdown::LoadScene);
}

}  // namespace app
