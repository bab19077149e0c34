/*
 * Keeps a label's two texts and writes the one for the current language into the Text beside it,
 * each time the object is enabled or Change is called.
 */
#include "ui/LocalText.h"

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace ui {

void LocalText::Change() {
    const bool english = game::Singleton<game::SettingMng>::Instance().CurrentLanguage() == game::Language::English;
    // The local flag hides the member of the same name, so the text needs this->.
    if (auto* text = Object().GetComponent<engine::Text>()) text->SetText(english ? this->english : korean);
}

void LocalText::Configure(const engine::ComponentData& data) {
    // The current value is the default, so a missing key keeps it.
    korean = data.String("korean", korean);
    english = data.String("english", english);
    if (english.empty()) data.Error("english", "a label in both languages needs its English text");
}

}  // namespace ui
