#include "parttime/ParttimeComponents.h"

#include "engine/ComponentRegistry.h"
#include "parttime/DeliveryBoard.h"
#include "parttime/DeliveryMng.h"
#include "parttime/DoneBoard.h"
#include "parttime/DragRl.h"
#include "parttime/GameDone.h"
#include "parttime/SalonComponents.h"
#include "parttime/SandwichBoard.h"
#include "parttime/SandwichMng.h"
#include "parttime/StackIng.h"

namespace parttime {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DoneBoard>("DoneBoard").Method("Close", &DoneBoard::Close);
    ComponentRegistry::Register<GameDone>("GameDone");
    ComponentRegistry::Register<SandwichMng>("SandwichMng");
    ComponentRegistry::Register<SandwichBoard>("SandwichBoard")
        .Method("Pause", &SandwichBoard::Pause)
        .Method("Play", &SandwichBoard::Play)
        .Method("ToParttime", &SandwichBoard::ToParttime)
        .Method("FirstTuto", &SandwichBoard::FirstTuto)
        .Method("SecondTuto", &SandwichBoard::SecondTuto);
    ComponentRegistry::Register<StackIng>("StackIng");
    ComponentRegistry::Register<DragRl>("DragRl");
    ComponentRegistry::Register<DeliveryMng>("DeliveryMng");
    ComponentRegistry::Register<DeliveryBoard>("DeliveryBoard")
        .Method("ClickTruck", &DeliveryBoard::ClickTruck)
        .Method("Pause", &DeliveryBoard::Pause)
        .Method("Play", &DeliveryBoard::Play)
        .Method("Tuto", &DeliveryBoard::Tuto)
        .Method("ToParttime", &DeliveryBoard::ToParttime);
    RegisterSalonComponents();
}

}  // namespace parttime
