/*
 * Ties the names used in scene data to the component classes and member functions behind them. It
 * has to run before scene data that uses these names is read. The strings are the contract with
 * that data: a C++ method can be renamed freely as long as its string stays.
 */
#include "town/TownComponents.h"

#include "engine/ComponentRegistry.h"
#include "town/InputController.h"
#include "town/ManualMng.h"
#include "town/MapMng.h"
#include "town/Settings.h"
#include "town/ShopMng.h"

namespace game {

void RegisterTownComponents() {
    using engine::ComponentRegistry;
    // Configure and RemapObjects are left out, being overrides of the component base rather than
    // actions to call by name.
    ComponentRegistry::Register<MapMng>("MapMng")
        .Method("ToMap", &MapMng::ToMap)
        .Method("ToMapWithout", &MapMng::ToMapWithout)
        .Method("ToOrigin", &MapMng::ToOrigin)
        .Method("ToCafe", &MapMng::ToCafe)
        .Method("ToFind", &MapMng::ToFind)
        .Method("ToMy", &MapMng::ToMy)
        .Method("ToParttime", &MapMng::ToParttime)
        .Method("ToShop", &MapMng::ToShop)
        .Method("ToTree", &MapMng::ToTree)
        .Method("OpenManual", &MapMng::OpenManual);
    ComponentRegistry::Register<ManualMng>("ManualMng")
        .Method("ManualOn", &ManualMng::ManualOn)
        .Method("ToPage", &ManualMng::ToPage)
        .Method("ToNext", &ManualMng::ToNext)
        .Method("ToPrev", &ManualMng::ToPrev)
        .Method("ManualOff", &ManualMng::ManualOff);
    ComponentRegistry::Register<InputController>("InputController")
        .Method("Keep", &InputController::Keep)
        .Method("Exit", &InputController::Exit)
        .Method("BackOpen", &InputController::BackOpen);
    // Each language has its own entry; the private SetLanguage behind both takes a Language value
    // and is not registered.
    ComponentRegistry::Register<Settings>("Settings")
        .Method("SoundOff", &Settings::SoundOff)
        .Method("SoundOn", &Settings::SoundOn)
        .Method("SetLanEng", &Settings::SetLanEng)
        .Method("SetLanKor", &Settings::SetLanKor)
        .Method("AllChange", &Settings::AllChange)
        .Method("Open", &Settings::Open)
        .Method("Close", &Settings::Close);
    // EventBoxSet is listed because the prize's button calls it to set the box up again. SetAd is
    // not: it is reached through OpenAd and the shop's routines.
    ComponentRegistry::Register<ShopMng>("ShopMng")
        .Method("EventBoxSet", &ShopMng::EventBoxSet)
        .Method("GetEvent", &ShopMng::GetEvent)
        .Method("OpenAd", &ShopMng::OpenAd)
        .Method("ShowAd", &ShopMng::ShowAd)
        .Method("PopupClose", &ShopMng::PopupClose);
}

}  // namespace game
