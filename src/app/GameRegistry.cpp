#include "app/GameRegistry.h"

#include "engine/ComponentRegistry.h"
#include "ui/UiComponents.h"

namespace app {

void GameRegistry::RegisterAll() {
    engine::RegisterEngineComponents();
    ui::RegisterComponents();
}

}  // namespace app
