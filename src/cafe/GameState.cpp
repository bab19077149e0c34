#include "cafe/GameState.h"

#include "content/CafeDataMng.h"
#include "content/EmployeeMng.h"
#include "content/FacilityMng.h"
#include "content/FriendMng.h"
#include "content/ItemMng.h"
#include "content/MaterialMng.h"
#include "content/MenuMng.h"
#include "content/StarMng.h"
#include "content/UpgradeMng.h"
#include "core/EmployeeDataMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "core/Singleton.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"

namespace cafe {

using game::Singleton;

void GameState::EnsureLoaded() {
    if (Singleton<game::MenuMng>::Instance().Value().empty()) {
        Singleton<game::StarMng>::Instance().Init();
        Singleton<game::ItemMng>::Instance().Init();
        Singleton<game::EmployeeMng>::Instance().Init();
        Singleton<game::FacilityMng>::Instance().Init();
        Singleton<game::CafeDataMng>::Instance().Init();
        Singleton<game::UpgradeMng>::Instance().Init();
        Singleton<game::FriendMng>::Instance().Init();
        Singleton<game::MaterialMng>::Instance().Init();
        Singleton<game::MenuMng>::Instance().Init();
    }
    if (Singleton<game::SettingMng>::Instance().IsLoaded()) return;
    Singleton<game::SettingMng>::Instance().Load();
    Singleton<game::StoreMng>::Instance().Load();
    Singleton<game::MyFrdMng>::Instance().Load();
    Singleton<game::InventoryMng>::Instance().Load();
    Singleton<game::ParttimeDataMng>::Instance().Load();
    Singleton<game::EmployeeDataMng>::Instance().Load();
    Singleton<game::TimeMng>::Instance().Load();
    Singleton<game::TraceMng>::Instance().Load();
}

bool GameState::English() {
    auto& settings = Singleton<game::SettingMng>::Instance();
    return settings.IsLoaded() && settings.Value().Language() == 2;
}

}  // namespace cafe
