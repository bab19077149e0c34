#include "cafe/GameState.h"

#include "core/BootSequence.h"
#include "core/SettingMng.h"
#include "core/Singleton.h"

namespace cafe {

using game::Singleton;

void GameState::EnsureLoaded() {
    if (Singleton<game::SettingMng>::Instance().IsLoaded()) game::BootSequence::InitCatalogues();
    else game::BootSequence::Run();
}

bool GameState::English() {
    auto& settings = Singleton<game::SettingMng>::Instance();
    return settings.IsLoaded() && settings.Value().Language() == 2;
}

}  // namespace cafe
