#pragma once
// A fixed label: shows the interface text whose key is its object's name, in the current language,
// re-read whenever it is shown and when the language changes.

#include <string>

#include "engine/Component.h"

namespace ui {

class TextSetting : public engine::ComponentOf<TextSetting> {
public:
    std::string Word;  // the text it shows

    void Change();
    void OnEnable() override { Change(); }
};

}  // namespace ui
