#include "core/StoreMng.h"

#include "base/Singleton.h"
#include "content/CafeDataMng.h"
#include "content/EmployeeMng.h"
#include "content/FacilityMng.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"
#include "core/StarMng.h"

namespace game {

void StoreMng::Load() {
    if (auto read = SaveLoadMng::LoadStore()) {
        store = std::move(*read);
        return;
    }
    store = Store{};
    auto& cafes = Singleton<CafeDataMng>::Instance();
    auto& employees = Singleton<EmployeeMng>::Instance();
    auto& facilities = Singleton<FacilityMng>::Instance();
    cafes.Init();
    employees.Init();
    facilities.Init();
    store.Add(cafes.GetCafeInfo(CafeType::Cafe0));
    store.Add(employees.GetEmployeeInfo(EmployeeType::A));
    for (int32_t floor = 0; floor < 3; ++floor)
        store.Add(facilities.GetFacilityInfo(FacilityType::Bg00, CafeType::Cafe0, floor));
    store.star.StarSet(StarMng::Template(StarType::Star0));
    Save();
}

void StoreMng::Save() {
    SaveQueue::Mark(SaveLoadMng::storeSaveDir, [this] { SaveLoadMng::SaveStore(&store); });
}

}  // namespace game
