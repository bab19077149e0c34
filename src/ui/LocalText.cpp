#include "ui/LocalText.h"

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace ui {

void LocalText::Change() {
    const game::SettingMng& settings = game::Singleton<game::SettingMng>::Instance();
    const bool english = settings.IsLoaded() && game::Singleton<game::SettingMng>::Instance().Value().Language() == 2;
    if (auto* text = Object().GetComponent<engine::Text>()) text->SetText(english ? this->english : korean);
}

void LocalText::Configure(const engine::ComponentData& data) {
    korean = data.String("korean", korean);
    english = data.String("english", english);
    if (english.empty()) data.Error("english", "a label in both languages needs its English text");
}

}  // namespace ui
