/*
 * Keeps the settings in an optional that Load fills from the file or from defaults; until then
 * Value throws. Saving goes through SaveQueue, keyed by the settings path.
 */
#include "core/SettingMng.h"

#include "base/RecordError.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"

namespace game {

SettingInfo& SettingMng::Value() {
    if (!setting) throw RecordError("the settings are not loaded");
    return *setting;
}

void SettingMng::Load() {
    if (auto read = SaveLoadMng::LoadSetting()) {
        setting = std::move(*read);
        return;
    }
    setting = SettingInfo{};
    Save();
}

void SettingMng::Save() {
    // The lambda captures this, not a copy, so it writes the settings as they stand when it runs.
    SaveQueue::Mark(SaveLoadMng::settingSaveDir, [this] { SaveLoadMng::SaveSetting(setting ? &*setting : nullptr); });
}

}  // namespace game
