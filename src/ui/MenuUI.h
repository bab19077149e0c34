#pragma once
// A menu cell: the picture of a menu, with the basket's count.

#include "core/MenuInfo.h"
#include "ui/UIItem.h"

namespace ui {

class MenuUI : public UIItem {
public:
    game::MenuInfo info;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MenuUI>(*this); }

    // A bare 150 x 150 centred menu picture without a cell (the menus put on tables).
    static engine::GameObject* Build(game::MenuType type);
    // A 280 x 280 cell with its count label "Count".
    static MenuUI* BuildCnt(const game::MenuInfo& info);
};

}  // namespace ui
