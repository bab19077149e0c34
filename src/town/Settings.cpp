/*
 * Each choice is stored in the settings first, then applied to the running scene, and last shown
 * on the buttons. The order matters because ShowChoices takes no argument and reads the stored
 * values back.
 */
#include "town/Settings.h"

#include "base/Singleton.h"
#include "core/LanguageScript.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/MusicController.h"
#include "ui/LanguageListener.h"
#include "ui/LocalText.h"
#include "ui/TextSetting.h"

namespace game {
namespace {

services::MusicController* Music() {
    // Looked up at each use; in a scene without the tagged object the choice is still stored, and
    // just no music reacts.
    engine::GameObject* o = engine::World::Get().FindWithTag("music");
    return o ? o->GetComponent<services::MusicController>() : nullptr;
}

}  // namespace

void Settings::SoundOff() {
    game::Singleton<game::SettingMng>::Instance().Value().ChangePlayMusic(false);
    if (services::MusicController* m = Music()) m->StopMusic();
    ShowChoices();
}

void Settings::SoundOn() {
    game::Singleton<game::SettingMng>::Instance().Value().ChangePlayMusic(true);
    if (services::MusicController* m = Music()) m->PlayMusic();
    ShowChoices();
}

void Settings::SetLanEng() { SetLanguage(Language::English); }
void Settings::SetLanKor() { SetLanguage(Language::Korean); }

void Settings::SetLanguage(Language language) {
    game::Singleton<game::SettingMng>::Instance().Value().SetLanguage(language);
    // The script is set up for the stored language before AllChange, since the labels read their
    // texts again there.
    game::Singleton<game::LanguageScript>::Instance().Init();
    AllChange();
    ShowChoices();
}

void Settings::AllChange() {
    for (ui::TextSetting* label : engine::World::Get().FindAll<ui::TextSetting>(true)) label->Change();
    for (ui::LocalText* label : engine::World::Get().FindAll<ui::LocalText>(true)) label->Change();
    for (ui::LanguageListener* part : engine::World::Get().FindAll<ui::LanguageListener>(true)) part->LanguageChanged();
}

void Settings::ShowChoices() {
    const game::SettingMng& mng = game::Singleton<game::SettingMng>::Instance();
    // The screen can be enabled before the settings are loaded; the marks then stay as they are.
    if (!mng.IsLoaded()) return;
    const game::SettingInfo& s = game::Singleton<game::SettingMng>::Instance().Value();
    // Each choice has a "Selected" child that marks the chosen one.
    const std::pair<const char*, bool> choices[] = {
        {"Card/SoundOn", s.PlayMusic()}, {"Card/SoundOff", !s.PlayMusic()},
        {"Card/LanKor", s.Language() != Language::English}, {"Card/LanEng", s.Language() == Language::English}};
    // One mark of each pair is on: with music playing in Korean, SoundOn and LanKor are marked,
    // SoundOff and LanEng are not. Any language but English marks LanKor.
    for (auto& [path, chosen] : choices)
        if (engine::GameObject* mark = Object().Find(std::string(path) + "/Selected")) mark->SetActive(chosen);
}

}  // namespace game
