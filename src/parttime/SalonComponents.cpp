/*
 * Pairs the names scene data uses with four component classes and, for three of them, with the
 * methods that can be called by name. The strings are the contract: renaming a C++ method is
 * harmless as long as its string stays, while changing a string breaks the scenes that use it.
 */
#include "parttime/SalonComponents.h"

#include "engine/ComponentRegistry.h"
#include "parttime/RotateObj.h"
#include "parttime/Salon2Board.h"
#include "parttime/SalonBoard.h"
#include "parttime/SalonMng.h"

namespace parttime {

void RegisterSalonComponents() {
    using engine::ComponentRegistry;
    // No methods are listed here, since SalonMng sets up both boards from its own Start.
    ComponentRegistry::Register<SalonMng>("SalonMng");
    ComponentRegistry::Register<SalonBoard>("SalonBoard")
        .Method("CntCut", &SalonBoard::CntCut)
        .Method("CntDryer", &SalonBoard::CntDryer)
        .Method("ClickRed", &SalonBoard::ClickRed)
        .Method("ClickBlue", &SalonBoard::ClickBlue)
        .Method("ClickYellow", &SalonBoard::ClickYellow)
        .Method("Salon2", &SalonBoard::Salon2)
        .Method("Pause", &SalonBoard::Pause)
        .Method("Play", &SalonBoard::Play)
        .Method("ToParttime", &SalonBoard::ToParttime)
        .Method("Tuto1", &SalonBoard::Tuto1)
        .Method("Tuto2", &SalonBoard::Tuto2);
    ComponentRegistry::Register<Salon2Board>("Salon2Board")
        .Method("ClickBand", &Salon2Board::ClickBand)
        .Method("CntWater", &Salon2Board::CntWater)
        .Method("CntBubble", &Salon2Board::CntBubble)
        .Method("ClickTower", &Salon2Board::ClickTower)
        .Method("Salon", &Salon2Board::Salon);
    ComponentRegistry::Register<RotateObj>("RotateObj").Method("Rotate", &RotateObj::Rotate);
}

}  // namespace parttime
