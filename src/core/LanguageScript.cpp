#include "core/LanguageScript.h"

#include "base/Singleton.h"
#include "content/InterfaceTexts.h"
#include "core/SettingMng.h"
#include "engine/Prefs.h"
#include "engine/SystemLanguage.h"

namespace game {

void LanguageScript::Init() {
    SettingInfo& setting = Singleton<SettingMng>::Instance().Value();
    if (setting.Language() == 0) setting.SetLanguage(engine::SystemLanguage::Name() == "Korean" ? 1 : 2);
    const int language = setting.Language();
    if (language != 1 && language != 2) return;
    for (const InterfaceText& t : InterfaceTexts::All()) engine::Prefs::SetString(t.key, language == 1 ? t.korean : t.english);
}

std::string LanguageScript::ReturnWord(const std::string& word) {
    returnWord = engine::Prefs::GetString(word);
    return returnWord;
}

}  // namespace game
