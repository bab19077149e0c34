/*
 * Looks up the label's text by its object's name, so renaming the object changes which text it
 * shows.
 */
#include "ui/TextSetting.h"

#include "base/Singleton.h"
#include "core/LanguageScript.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace ui {

void TextSetting::Change() {
    Word = game::Singleton<game::LanguageScript>::Instance().ReturnWord(Object().Name());
    if (auto* text = Object().GetComponent<engine::Text>()) text->SetText(Word);
}

}  // namespace ui
