#include "core/BootSequence.h"

#include "base/Singleton.h"
#include "content/CafeDataMng.h"
#include "content/EmployeeMng.h"
#include "content/FacilityMng.h"
#include "content/MaterialMng.h"
#include "content/MenuMng.h"
#include "content/UpgradeMng.h"
#include "core/EmployeeDataMng.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"
#include "core/LanguageScript.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"
#include "core/TimeMng.h"
#include "core/TraceMng.h"

namespace game {

void BootSequence::Run() {
    Singleton<SettingMng>::Instance().Load();
    Singleton<LanguageScript>::Instance().Init();
    // Every catalogue before any record: a new store starts at the first star level with the first
    // cafe, barista and backgrounds; the first stock holds the first cafe's materials; menu prices
    // come from material prices. The catalogues read no record, so filling them all first changes
    // nothing else.
    InitCatalogues();
    Singleton<StoreMng>::Instance().Load();
    Singleton<MyFrdMng>::Instance().Load();
    Singleton<InventoryMng>::Instance().Load();
    Singleton<ParttimeDataMng>::Instance().Load();
    // The first barista is the store's first employee.
    Singleton<EmployeeDataMng>::Instance().Load();
    Singleton<TimeMng>::Instance().Load();
    Singleton<TraceMng>::Instance().Load();
}

void BootSequence::InitCatalogues() {
    Singleton<StarMng>::Instance().Init();
    Singleton<ItemMng>::Instance().Init();
    Singleton<EmployeeMng>::Instance().Init();
    Singleton<FacilityMng>::Instance().Init();
    Singleton<CafeDataMng>::Instance().Init();
    Singleton<UpgradeMng>::Instance().Init();
    Singleton<FriendMng>::Instance().Init();
    Singleton<MaterialMng>::Instance().Init();
    Singleton<MenuMng>::Instance().Init();
}

}  // namespace game
