#pragma once
// A label written in both languages in the scene itself, for texts of one screen that the shared
// text table does not hold; it shows the player's language and follows a switch.

#include <string>

#include "engine/Component.h"

namespace ui {

class LocalText : public engine::ComponentOf<LocalText> {
public:
    std::string korean;
    std::string english;

    void Change();
    void OnEnable() override { Change(); }
    void Configure(const engine::ComponentData& data) override;
};

}  // namespace ui
