/*
 * Loads the employee record or creates a first one, and queues its saving. The store must be
 * loaded before it, since the first barista comes from there.
 */
#include "core/EmployeeDataMng.h"

#include "base/Singleton.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"
#include "core/StoreMng.h"
#include "engine/Clock.h"

namespace game {

void EmployeeDataMng::Load() {
    if (auto read = SaveLoadMng::LoadEmployeeData()) {
        data = std::move(*read);
        return;
    }
    data = EmployeeData{};
    data.lastBarista = Singleton<StoreMng>::Instance().Value().Get(EmployeeType::A);
    data.cafeCloseTime = engine::Clock::Now();
    Save();
}

void EmployeeDataMng::Save() {
    // Captures this, not a copy, so the data is written as it stands when the function runs.
    SaveQueue::Mark(SaveLoadMng::employeeSaveDir, [this] { SaveLoadMng::SaveEmployeeData(&data); });
}

}  // namespace game
