#pragma once
// The basket: menus made in advance from materials and kept in stock for the berry tree.

#include <string>
#include <vector>

#include "content/MenuTypes.h"
#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class MenuUI;
}

namespace cafe {

class MakeBoard;

class BasketBoard : public ui::Board {
public:
    std::string basketPath = "prefab/cafe/PagesBasket";
    // From scene data, each by default where the kitchen has it.
    ui::Ref<MakeBoard> makeBoard;  // "makeBoard": the kitchen's stock, shown again after a menu is made, "../MakeBoard"
    engine::ObjectId needMats;     // "needMats": the notice that materials are missing, "NeedMats"
    engine::ObjectId selected;     // "selected": the chosen menu's recipe, "Selected"
    engine::ObjectId tuto;         // "tuto": its help panel, "Tuto"
    engine::ObjectId pages;        // "pages": where its pages go, "PagesBasket" (else on this object)
    std::vector<ui::Ref<ui::MenuUI>> menus;
    ui::Ref<ui::MenuUI> menu;      // the chosen menu's cell
    bool isClicked = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BasketBoard>(*this); }

    void Configure(const engine::ComponentData& data) override;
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
