/*
 * Binds the cafe's component types, and those of their methods that can be called by name, to the
 * strings that scene data uses. Each Register call opens one type's entry and the chained Method
 * calls add to it, so a method name such as Close can repeat from type to type. The compiler
 * checks the member pointers but not the strings, so renaming a string also means changing the
 * data that uses it.
 */
#include "cafe/CafeComponents.h"

#include "cafe/Barista.h"
#include "cafe/BasketBoard.h"
#include "cafe/CafeGO.h"
#include "cafe/CafeMng.h"
#include "cafe/CafeShopBoard.h"
#include "cafe/CafeTutorial.h"
#include "cafe/ChangeBarista.h"
#include "cafe/CloseCafe.h"
#include "cafe/Customer.h"
#include "cafe/CustomerMng.h"
#include "cafe/EmployShopBoard.h"
#include "cafe/EmployeeGet.h"
#include "cafe/FacilityBill.h"
#include "cafe/FacilityShopBoard.h"
#include "cafe/MakeBoard.h"
#include "cafe/MatBuy.h"
#include "cafe/MatShopBoard.h"
#include "cafe/MyMatsBoard.h"
#include "cafe/OrderBoard.h"
#include "cafe/Seat.h"
#include "cafe/TutorialSpot.h"
#include "engine/ComponentRegistry.h"

namespace cafe {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CafeMng>("CafeMng").Method("ChangeRoom", &CafeMng::ChangeRoom).Method("OnClickUpgrade", &CafeMng::OnClickUpgrade);
    ComponentRegistry::Register<CafeGO>("CafeGO").Method("ChangeRoomTo", &CafeGO::ChangeRoomTo);
    // Registered with no methods: scene data can name the type, but this entry offers nothing to
    // call by name.
    ComponentRegistry::Register<CustomerMng>("CustomerMng");
    ComponentRegistry::Register<EmployeeGet>("EmployeeGet")
        .Method("OpenImage", &EmployeeGet::OpenImage)
        .Method("OpenText", &EmployeeGet::OpenText)
        .Method("Close", &EmployeeGet::Close);
    ComponentRegistry::Register<Customer>("Customer").Method("GetBonus", &Customer::GetBonus);
    ComponentRegistry::Register<CloseCafe>("CloseCafe").Method("Close", &CloseCafe::Close);
    ComponentRegistry::Register<Seat>("Seat").Method("Move", &Seat::Move);
    ComponentRegistry::Register<OrderBoard>("OrderBoard");
    // Barista's pose methods take a suffix or a callback and are not offered by name.
    ComponentRegistry::Register<Barista>("Barista");
    // This is a component type of its own, separate from the Barista method that is also called
    // ChangeBarista.
    ComponentRegistry::Register<ChangeBarista>("ChangeBarista").Method("Load", &ChangeBarista::Load).Method("Close", &ChangeBarista::Close);
    // ChangeMatCnt is left out, as the basket calls it directly through its reference to this
    // board.
    ComponentRegistry::Register<MakeBoard>("MakeBoard")
        .Method("Load", &MakeBoard::Load)
        .Method("Close", &MakeBoard::Close)
        .Method("Submit", &MakeBoard::Submit)
        .Method("Prev", &MakeBoard::Prev)
        .Method("Next", &MakeBoard::Next);
    // BasketBoard does not declare Prev and Next itself; they come from its base, ui::Board.
    // SetSelected is not listed because it needs a cell, which OnClick supplies.
    ComponentRegistry::Register<BasketBoard>("BasketBoard")
        .Method("Load", &BasketBoard::Load)
        .Method("Close", &BasketBoard::Close)
        .Method("ClickGet", &BasketBoard::ClickGet)
        .Method("ClickClose", &BasketBoard::ClickClose)
        .Method("Prev", &BasketBoard::Prev)
        .Method("Next", &BasketBoard::Next);
    ComponentRegistry::Register<MyMatsBoard>("MyMatsBoard").Method("Prev", &MyMatsBoard::Prev).Method("Next", &MyMatsBoard::Next);
    ComponentRegistry::Register<MatShopBoard>("MatShopBoard")
        .Method("Load", &MatShopBoard::Load)
        .Method("Close", &MatShopBoard::Close)
        .Method("PopUpOpen", &MatShopBoard::PopUpOpen)
        .Method("PopUpClose", &MatShopBoard::PopUpClose)
        .Method("RefeshWithBerry", &MatShopBoard::RefeshWithBerry)
        .Method("ShowAd", &MatShopBoard::ShowAd)
        .Method("Off", &MatShopBoard::Off);
    ComponentRegistry::Register<CafeTutorial>("CafeTutorial").Method("ToCafe", &CafeTutorial::ToCafe).Method("ToMap", &CafeTutorial::ToMap);
    ComponentRegistry::Register<TutorialSpot>("TutorialSpot");
    // Each string must stay beside the pointer of the same name. Swapping two similar ones, such
    // as UpCnt and UpCnt10, would still compile and make a button call the wrong method.
    ComponentRegistry::Register<MatBuy>("MatBuy")
        .Method("UpCnt", &MatBuy::UpCnt)
        .Method("DownCnt", &MatBuy::DownCnt)
        .Method("UpCnt10", &MatBuy::UpCnt10)
        .Method("DownCnt10", &MatBuy::DownCnt10)
        .Method("Buy", &MatBuy::Buy)
        .Method("Close", &MatBuy::Close);
    // The name here is NoBerryClose, while FacilityShopBoard has BtnNoBerryClose; data must use
    // the one that belongs to its type.
    ComponentRegistry::Register<CafeShopBoard>("CafeShopBoard")
        .Method("Load", &CafeShopBoard::Load)
        .Method("DoorOpen", &CafeShopBoard::DoorOpen)
        .Method("Buy", &CafeShopBoard::Buy)
        .Method("Later", &CafeShopBoard::Later)
        .Method("NoBerryClose", &CafeShopBoard::NoBerryClose)
        .Method("Close", &CafeShopBoard::Close);
    // This board offers Init by name and has no Load entry, unlike MakeBoard, BasketBoard and the
    // other shop boards here.
    ComponentRegistry::Register<FacilityShopBoard>("FacilityShopBoard")
        .Method("Init", &FacilityShopBoard::Init)
        .Method("ShowFloor", &FacilityShopBoard::ShowFloor)
        .Method("Yes", &FacilityShopBoard::Yes)
        .Method("No", &FacilityShopBoard::No)
        .Method("Submit", &FacilityShopBoard::Submit)
        .Method("Upgrade", &FacilityShopBoard::Upgrade)
        .Method("Later", &FacilityShopBoard::Later)
        .Method("BtnNoBerryClose", &FacilityShopBoard::BtnNoBerryClose)
        .Method("CloseNeed", &FacilityShopBoard::CloseNeed)
        .Method("Close", &FacilityShopBoard::Close);
    // FacilityBill is a component and unrelated to Bill, the plain struct in the order queue,
    // which needs no entry.
    ComponentRegistry::Register<FacilityBill>("FacilityBill").Method("Buy", &FacilityBill::Buy).Method("Use", &FacilityBill::Use);
    // Close and OpenClose are separate entries bound to separate methods, as are OpenOpen and
    // Load, so one cannot stand in for the other in scene data.
    ComponentRegistry::Register<EmployShopBoard>("EmployShopBoard")
        .Method("Load", &EmployShopBoard::Load)
        .Method("ClosePrev", &EmployShopBoard::ClosePrev)
        .Method("CloseNext", &EmployShopBoard::CloseNext)
        .Method("OpenPrev", &EmployShopBoard::OpenPrev)
        .Method("OpenNext", &EmployShopBoard::OpenNext)
        .Method("OpenOpen", &EmployShopBoard::OpenOpen)
        .Method("OpenImage", &EmployShopBoard::OpenImage)
        .Method("OpenInfo", &EmployShopBoard::OpenInfo)
        .Method("OpenClose", &EmployShopBoard::OpenClose)
        .Method("Employ", &EmployShopBoard::Employ)
        .Method("Close", &EmployShopBoard::Close);
}

}  // namespace cafe
