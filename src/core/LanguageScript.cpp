/*
 * Settles the game's language and copies its texts into the preference store, from which
 * ReturnWord reads them by key.
 */
#include "core/LanguageScript.h"

#include "base/Singleton.h"
#include "content/InterfaceTexts.h"
#include "core/SettingMng.h"
#include "engine/Prefs.h"
#include "engine/SystemLanguage.h"

namespace game {

void LanguageScript::Init() {
    SettingInfo& setting = Singleton<SettingMng>::Instance().Value();
    // The device is asked only while the language is unset, so a later choice by the player is
    // kept.
    if (setting.Language() == Language::Unset)
        setting.SetLanguage(engine::SystemLanguage::Name() == "Korean" ? Language::Korean : Language::English);
    const Language language = setting.Language();
    // Any other number leaves the stored texts as they are.
    if (language != Language::Korean && language != Language::English) return;
    for (const InterfaceText& t : InterfaceTexts::All())
        engine::Prefs::SetString(t.key, language == Language::Korean ? t.korean : t.english);
}

std::string LanguageScript::ReturnWord(const std::string& word) {
    returnWord = engine::Prefs::GetString(word);
    return returnWord;
}

}  // namespace game
