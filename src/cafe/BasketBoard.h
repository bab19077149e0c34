#pragma once
// The basket: menus made in advance from materials and kept in stock for the berry tree.

#include <string>
#include <vector>

#include "content/MenuTypes.h"
#include "ui/Board.h"

namespace ui {
class MenuUI;
}

namespace cafe {

class CafeMng;
class MakeBoard;

class BasketBoard : public ui::Board {
public:
    std::string basketPath = "prefab/cafe/PagesBasket";
    CafeMng* cafeMng = nullptr;
    MakeBoard* makeBoard = nullptr;
    engine::GameObject* needMats = nullptr;
    engine::GameObject* selected = nullptr;
    std::vector<ui::MenuUI*> menus;
    ui::MenuUI* menu = nullptr;
    bool isClicked = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BasketBoard>(*this); }

    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void SetSelected(ui::MenuUI& parent);
    void ClickClose();
    void ClickGet();
    void Close() override;
    // Whether the stock holds every material of the recipe, counting repeats.
    static bool CanMake(const std::vector<game::MaterialType>& recipe);
};

}  // namespace cafe
