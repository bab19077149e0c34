/*
 * Lets the player lay out up to six menus from the basket. Load fills the pages, OnClick remembers
 * the touched menu in curMenu and opens the popup, and ChooseMat sets or clears a place. Nothing
 * leaves the inventory until ClickToTable, which subtracts the placed menus and hands the layout
 * to TreeGame. The layout in menu survives Close and a new Load; PerfactClose is what empties it
 * as a whole.
 */
#include "tree/TreeMenuSelect.h"

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tree/TreeGame.h"
#include "ui/MenuUI.h"

#include <algorithm>

namespace tree {

using engine::GameObject;
using game::Singleton;

namespace {

engine::ObjectId IdOf(GameObject* o) { return o ? o->Id() : engine::ObjectId{}; }

}  // namespace

void TreeMenuSelect::FindChildren() {
    if (found) return;
    found = true;
    GameObject* popup = Object().Find("MenuSelect");
    menuSelect = IdOf(popup);
    check = IdOf(popup ? popup->Find("Check") : nullptr);
    GameObject* parent = Object().Parent();
    treeGame = ui::Ref<TreeGame>::On(parent ? parent->Find("RythmGame") : nullptr);
    cantChoose = IdOf(Object().Find("CantChoose"));
    nothingIn = IdOf(Object().Find("NothingIn"));
    pages = IdOf(Object().Find("PagesBasket"));
    Show(cantChoose, false);
}

void TreeMenuSelect::Load() {
    if (Object().ActiveSelf()) {
        Close();
        return;
    }
    Object().SetActive(true);
    FindChildren();
    isClicked = false;
    Show(menuSelect, false);
    Show(nothingIn, false);
    DestroyAllPages();
    menus.clear();
    std::vector<GameObject*> cells;
    Singleton<game::InventoryMng>::Instance().Value().ForEach([&](const game::MenuInfo& info) {
        if (info.cnt <= 0 || !info.meta) return;
        ui::MenuUI* cell = ui::MenuUI::BuildCnt(info);
        menus.emplace_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    if (cells.empty()) {
        Show(nothingIn, true);
        return;
    }
    GameObject* holder = pages.Get();
    Board::Load(cells, basketPath, 20, 0, holder ? holder : ObjectPtr());
}

bool TreeMenuSelect::OnClick(GameObject& hit) {
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::MenuUI>();
    if (!cell || !cell->info.meta) return false;
    isClicked = true;
    curMenu = cell->info;
    if (GameObject* popup = menuSelect.Get()) {
        // Beside the touched menu, kept on the screen.
        popup->SetActive(true);
        const engine::Rect at = hit.WorldRect();
        const engine::Vec2 size = popup->Size();
        const engine::Vec2 screen = engine::World::Get().ScreenSize();
        float x = at.Center().x;
        // Keeps 10 units free on both sides: with a screen 1080 wide and a popup of 300, x stays
        // between 160 and 920, so a cell centred at 1000 gives 920. If the popup is too wide to
        // fit, the lower bound wins.
        x = std::max(size.x / 2 + 10, std::min(screen.x - size.x / 2 - 10, x));
        const float y = std::max(size.y / 2 + 10, at.y - size.y / 2 + 40);
        popup->SetWorldPosition({x, y});
    }
    isClicked = false;
    return true;
}

void TreeMenuSelect::ClickSelect() { Show(menuSelect, false); }

void TreeMenuSelect::ShowMark(int mark, bool on) {
    if (GameObject* marks = check.Get())
        if (GameObject* m = marks->Find(std::to_string(mark))) m->SetActive(on);
}

void TreeMenuSelect::ChooseMat(int mat) {
    if (!curMenu || !curMenu->meta || mat < 0 || mat > 2) return;
    const game::EatType eat = curMenu->meta->eat;
    // Slots and marks number the two kinds in opposite order: for place 1, a drink has slot 4 and
    // mark 1, a dessert slot 1 and mark 4.
    const int slot = SlotOf(eat, mat);
    // A filled place is cleared whichever menu is in it, not just curMenu.
    if (menu[slot]) {
        menu[slot].reset();
        ShowMark(MarkOf(eat, mat), false);
    } else if (CanChoose()) {
        menu[slot] = curMenu;
        ShowMark(MarkOf(eat, mat), true);
    } else {
        Show(cantChoose, true);
        StartRoutine(HideCantChoose());
    }
}

engine::Routine TreeMenuSelect::HideCantChoose() {
    co_await engine::WaitSeconds(1);
    Show(cantChoose, false);
}

// Placed menus are still in the inventory, so they are counted off here: with 2 held and 1 placed
// there is room for one more, with 2 placed there is none.
bool TreeMenuSelect::CanChoose() const {
    if (!curMenu || !curMenu->meta) return false;
    int set = 0;
    for (const auto& m : menu)
        if (m && m->meta && m->meta->type == curMenu->meta->type) ++set;
    const game::MenuInfo* held = Singleton<game::InventoryMng>::Instance().Value().Get(curMenu->meta->type);
    return set < (held ? held->cnt : 0);
}

void TreeMenuSelect::ClickToTable() {
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    for (const auto& m : menu)
        if (m && m->meta) {
            // Looked up again for each slot, since an earlier Sub in this loop may have used up
            // the same menu.
            const game::MenuInfo* held = inventory.Get(m->meta->type);
            if (held && held->cnt > 0) inventory.Sub(m->meta->type);
        }
    if (TreeGame* game = treeGame.Get()) game->AddMenu(menu);
    Close();
}

void TreeMenuSelect::Close() {
    DestroyAllPages();
    menus.clear();
    Show(cantChoose, false);
    Show(menuSelect, false);
    Object().SetActive(false);
}

void TreeMenuSelect::PerfactClose() {
    // Fills the ids that Close and ShowMark need, in case the board was never opened.
    FindChildren();
    Close();
    menu = {};
    curMenu.reset();
    for (int i = 0; i < 6; ++i) ShowMark(i, false);
}

void TreeMenuSelect::ToCafe() { engine::World::Get().LoadScene("cafe_scene"); }

}  // namespace tree
