#pragma once
// Owns the settings and their save file.

#include <optional>

#include "core/SettingInfo.h"

namespace game {

class SettingMng {
public:
    // The record; throws before Load.
    SettingInfo& Value();
    bool IsLoaded() const { return setting.has_value(); }
    // The settings' language; Unset before Load.
    game::Language CurrentLanguage() const { return setting ? setting->Language() : game::Language::Unset; }
    // Reads the file, or starts with the first-start settings (tutorial on, music on, language not settled,
    // no user id), written at once.
    void Load();
    // Does nothing before Load.
    void Save();

private:
    std::optional<SettingInfo> setting;
};

}  // namespace game
