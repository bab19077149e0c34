#pragma once
// The table setting: the basket's menus, paged; a touched menu opens a popup of three places, and a
// place puts the menu there (drinks and desserts have three places each) or takes back what is there.
// The confirm button takes what is on the table out of the basket and starts the serving game.

#include <array>
#include <optional>
#include <vector>

#include "core/MenuInfo.h"
#include "ui/Board.h"
#include "ui/Ref.h"

namespace ui {
class MenuUI;
}

namespace tree {

class TreeGame;

class TreeMenuSelect : public ui::Board {
public:
    std::string basketPath = "prefab/tree/PagesBasket";
    engine::ObjectId menuSelect;  // "MenuSelect": the popup of three places
    engine::ObjectId check;       // its "Check": marks 0..2 for the drinks' places, 3..5 for the desserts'
    engine::ObjectId cantChoose;  // "CantChoose"
    engine::ObjectId nothingIn;   // "NothingIn"
    engine::ObjectId pages;       // "PagesBasket"
    ui::Ref<TreeGame> treeGame;   // the parent's "RythmGame"
    std::vector<ui::Ref<ui::MenuUI>> menus;
    // Slots 0 to 2 hold desserts, 3 to 5 drinks.
    std::array<std::optional<game::MenuInfo>, 6> menu;
    std::optional<game::MenuInfo> curMenu;
    bool isClicked = false;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TreeMenuSelect>(*this); }

    // "BtnBasket": opens the board, or closes it when it is shown.
    void Load();
    bool OnClick(engine::GameObject& hit) override;
    void ClickSelect();
    // Place `mat` (0 to 2) of the touched menu's kind.
    void ChooseMat(int mat);
    bool CanChoose() const;
    void ClickToTable();
    void Close() override;
    void PerfactClose();
    void ToCafe();
    // The table slot place `mat` of a menu of that kind fills, and the popup's mark for it.
    static int SlotOf(game::EatType eat, int mat) { return eat == game::EatType::Drink ? mat + 3 : mat; }
    static int MarkOf(game::EatType eat, int mat) { return eat == game::EatType::Drink ? mat : mat + 3; }

private:
    void FindChildren();
    void ShowMark(int mark, bool on);
    engine::Routine HideCantChoose();
    bool found = false;
};

}  // namespace tree
