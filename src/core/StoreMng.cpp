#include "core/StoreMng.h"

#include "base/Singleton.h"
#include "content/CafeDataMng.h"
#include "content/EmployeeMng.h"
#include "content/FacilityMng.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"
#include "core/StarMng.h"
#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

// A cafe's upgrade count is how many floors above the first it has opened, at most its catalogue's
// max. A file holding a count or a max outside that (an edited or a foreign file) is read with them
// brought within, and says so, so no screen lays out floors or costs the catalogue does not have.
void KeepUpgradesInRange(Store& store) {
    const auto& catalogue = Singleton<CafeDataMng>::Instance();
    for (const auto& [type, cafe] : store.cafes.Entries()) {
        if (!cafe) continue;
        UpgradeInfo& up = cafe->upgrade;
        const auto listed = catalogue.GetCafeInfo(type);
        const int32_t most = listed ? listed->upgrade.max : std::max(up.max, 0);
        const UpgradeInfo read = up;
        up.max = std::clamp(up.max, 0, most);
        up.count = std::clamp(up.count, 0, up.max);
        if (up == read) continue;
        engine::Log::Warning(std::string(SaveLoadMng::storeSaveDir.substr(1)) + ": " + std::string(Name(type)) +
                             "'s upgrade count " + std::to_string(read.count) + " of " + std::to_string(read.max) +
                             " is outside what the cafe has; read as " + std::to_string(up.count) + " of " +
                             std::to_string(up.max));
    }
}

}  // namespace

void StoreMng::Load() {
    if (auto read = SaveLoadMng::LoadStore()) {
        store = std::move(*read);
        KeepUpgradesInRange(store);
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
