/*
 * Registers the part-time screens' and mini-games' component types under text names, together with
 * the methods that can be called by name. The names are plain strings, separate from the C++
 * identifiers, so renaming a class or method does not change them.
 */
#include "parttime/ParttimeComponents.h"

#include "engine/ComponentRegistry.h"
#include "parttime/BabysitterBoard.h"
#include "parttime/BabysitterMng.h"
#include "parttime/CharChoiceBoard.h"
#include "parttime/DeliveryBoard.h"
#include "parttime/DeliveryMng.h"
#include "parttime/DoneBoard.h"
#include "parttime/Drag.h"
#include "parttime/DragRl.h"
#include "parttime/GameDone.h"
#include "parttime/Giving.h"
#include "parttime/ParttimeMng.h"
#include "parttime/ParttimeOption.h"
#include "parttime/SalonComponents.h"
#include "parttime/SandwichBoard.h"
#include "parttime/SandwichMng.h"
#include "parttime/StackIng.h"
#include "parttime/WorkBoard.h"

namespace parttime {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ParttimeMng>("ParttimeMng").Method("Close", &ParttimeMng::Close);
    // Each job has its own loader entry, so a further job needs another line here.
    ComponentRegistry::Register<ParttimeOption>("ParttimeOption")
        .Method("LoadBabysitter", &ParttimeOption::LoadBabysitter)
        .Method("LoadSandwich", &ParttimeOption::LoadSandwich)
        .Method("LoadDelivery", &ParttimeOption::LoadDelivery)
        .Method("LoadSalon", &ParttimeOption::LoadSalon)
        .Method("Close", &ParttimeOption::Close);
    ComponentRegistry::Register<WorkBoard>("WorkBoard").Method("ShowAd", &WorkBoard::ShowAd).Method("Close", &WorkBoard::Close);
    // Job and Load are not bound by name; DoneBoard::Close calls them directly when it returns to
    // the choice.
    ComponentRegistry::Register<CharChoiceBoard>("CharChoiceBoard")
        .Method("GoAlone", &CharChoiceBoard::GoAlone)
        .Method("GoWith", &CharChoiceBoard::GoWith)
        .Method("MakeHappyBerry", &CharChoiceBoard::MakeHappyBerry)
        .Method("MakeHappyAd", &CharChoiceBoard::MakeHappyAd)
        .Method("Prev", &CharChoiceBoard::Prev)
        .Method("Next", &CharChoiceBoard::Next)
        .Method("Close", &CharChoiceBoard::Close);
    // Close is bound for the button, and the back key reaches the same method through GameDone.
    ComponentRegistry::Register<DoneBoard>("DoneBoard").Method("Close", &DoneBoard::Close);
    // Needs no named method: JobGameEnd finds it by type and calls Load.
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
    // ClickTruck takes the truck's number, 1 to 3, so the three buttons share one entry. Init is
    // absent because DeliveryMng calls it directly.
    ComponentRegistry::Register<DeliveryBoard>("DeliveryBoard")
        .Method("ClickTruck", &DeliveryBoard::ClickTruck)
        .Method("Pause", &DeliveryBoard::Pause)
        .Method("Play", &DeliveryBoard::Play)
        .Method("Tuto", &DeliveryBoard::Tuto)
        .Method("ToParttime", &DeliveryBoard::ToParttime);
    // The salon's types are registered by a function of their own, which runs as part of this one.
    RegisterSalonComponents();
    ComponentRegistry::Register<BabysitterMng>("BabysitterMng");
    ComponentRegistry::Register<BabysitterBoard>("BabysitterBoard")
        .Method("Pause", &BabysitterBoard::Pause)
        .Method("Play", &BabysitterBoard::Play)
        .Method("ToParttime", &BabysitterBoard::ToParttime)
        .Method("Tuto", &BabysitterBoard::Tuto);
    ComponentRegistry::Register<Drag>("Drag");
    // Belongs with Drag: on release Drag looks for a Giving on its own object, and without one the
    // thing simply goes back to where the drag began.
    ComponentRegistry::Register<Giving>("Giving");
}

}  // namespace parttime
