/*
 * How much of the boot runs depends on the settings: once they are loaded only InitCatalogues is
 * called, otherwise the whole sequence. The help flags and the language come from the same
 * settings.
 */
#include "cafe/GameState.h"

#include "base/Singleton.h"
#include "core/BootSequence.h"
#include "core/SettingMng.h"

namespace cafe {

using game::Singleton;

void GameState::EnsureLoaded() {
    if (Singleton<game::SettingMng>::Instance().IsLoaded()) game::BootSequence::InitCatalogues();
    else game::BootSequence::Run();
}

void GameState::SkipCafeHelp() {
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    // IsTutorial is true while the tutorial is still to be done, the other flags once their help
    // was seen, hence the opposite tests.
    if (setting.IsTutorial()) setting.TutorialDone();
    if (!setting.CafemainTuto()) setting.CafemainTutoDone();
    if (!setting.CafeTuto()) setting.CafeTutoDone();
    if (!setting.MatshopTuto()) setting.MatshopTutoDone();
    if (!setting.BasketTuto()) setting.BasketTutoDone();
    if (!setting.EmployTuto()) setting.EmployTutoDone();
    if (!setting.ShopTuto()) setting.ShopTutoDone();
}

bool GameState::English() {
    return Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English;
}

}  // namespace cafe
