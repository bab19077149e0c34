#include "parttime/ParttimeComponents.h"

#include "engine/ComponentRegistry.h"
#include "parttime/DoneBoard.h"
#include "parttime/GameDone.h"
#include "parttime/SalonComponents.h"

namespace parttime {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DoneBoard>("DoneBoard").Method("Close", &DoneBoard::Close);
    ComponentRegistry::Register<GameDone>("GameDone");
    RegisterSalonComponents();
}

}  // namespace parttime
