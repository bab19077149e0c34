/*
 * Lists the current cafe's menus as cells with their stock counts, and turns materials into stock
 * for the one chosen. Load rebuilds the cells, a click on a cell goes through SetSelected to
 * remember it and show its recipe, and ClickGet then makes one of the remembered menu. The stock
 * itself lives in the inventory; a cell holds a menu record that ClickGet refreshes after each
 * change.
 */
#include "cafe/BasketBoard.h"

#include <map>

#include "base/Singleton.h"
#include "cafe/MakeBoard.h"
#include "content/MenuMng.h"
#include "content/PathBuilder.h"
#include "core/InventoryMng.h"
#include "core/SettingMng.h"
#include "core/StoreMng.h"
#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/MenuUI.h"
#include "ui/SceneField.h"

namespace cafe {

using engine::GameObject;
using game::Singleton;

// Repeats are summed first, because checking entries one at a time would pass a recipe that needs
// two of a material when only one is held. For A, A, B the map holds A=2 and B=1, so a stock of
// one A fails. An empty recipe passes.
bool BasketBoard::CanMake(const std::vector<game::MaterialType>& recipe) {
    std::map<game::MaterialType, int> need;
    for (game::MaterialType m : recipe) ++need[m];
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    for (const auto& [m, n] : need)
        if (inventory.CountMat(m) < n) return false;
    return true;
}

void BasketBoard::Configure(const engine::ComponentData& data) {
    makeBoard = ui::RefField<MakeBoard>(data, "makeBoard", "../MakeBoard");
    needMats = ui::IdField(data, "needMats", "NeedMats");
    selected = ui::IdField(data, "selected", "Selected");
    tuto = ui::IdField(data, "tuto", "Tuto");
    pages = ui::IdField(data, "pages", "PagesBasket");
}

void BasketBoard::Load() {
    Object().SetActive(true);
    isClicked = false;
    if (GameObject* notice = needMats.Get()) notice->SetActive(false);
    // Clears the pages and cell references of an earlier opening, so that menus does not grow with
    // each Load. Close also deactivates this object, which is why it is activated again right
    // after.
    Close();
    Object().SetActive(true);
    const game::CafeType cafeType = Singleton<game::StoreMng>::Instance().Value().CurrentCafeType();
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    std::vector<GameObject*> cells;
    Singleton<game::MenuMng>::Instance().ForEach(cafeType, [&](const std::shared_ptr<const game::MenuMeta>& meta) {
        const game::MenuInfo* held = inventory.Get(meta->type);
        // A menu not in stock still gets a cell, with a count of 0, so it can be chosen and made.
        ui::MenuUI* cell = ui::MenuUI::BuildCnt(held ? *held : game::MenuInfo{meta, 0});
        menus.emplace_back(cell);
        cells.push_back(cell->ObjectPtr());
    });
    auto& setting = Singleton<game::SettingMng>::Instance().Value();
    // The help panel opens by itself on the first Load only, as the setting is marked done at
    // once, without waiting for the panel to be closed.
    if (!setting.BasketTuto()) {
        if (GameObject* help = tuto.Get()) help->SetActive(true);
        setting.BasketTutoDone();
    }
    GameObject* holder = pages.Get();
    Board::Load(cells, basketPath, 20, 0, holder ? holder : ObjectPtr());
}

bool BasketBoard::OnClick(GameObject& hit) {
    if (isClicked) return false;
    auto* cell = hit.GetComponent<ui::MenuUI>();
    if (!cell) return false;
    // Turns away another click that arrives while the selection is being updated.
    isClicked = true;
    SetSelected(*cell);
    isClicked = false;
    return true;
}

void BasketBoard::SetSelected(ui::MenuUI& parent) {
    // Remembered before the early return, so ClickGet acts on this cell even when there is no
    // recipe panel to show.
    menu = &parent;
    GameObject* recipe = selected.Get();
    if (!recipe || !parent.info.meta) return;
    recipe->SetActive(true);
    if (GameObject* notice = needMats.Get()) notice->SetActive(false);
    const auto& mats = parent.info.meta->materials;
    const int count = static_cast<int>(mats.size());
    if (GameObject* pic = recipe->Find("Menu"))
        if (auto* img = pic->GetComponent<engine::Image>()) img->SetSprite(game::PathBuilder::BuildPath(parent.info.meta->type));
    // Rows "1".."4" show recipes of that many materials.
    for (int row = 1; row <= 4; ++row) {
        GameObject* r = recipe->Find(std::to_string(row));
        if (!r) continue;
        r->SetActive(row == count);
        if (row != count) continue;
        // Pictures go in reverse recipe order: with three materials, child 0 shows mats[2] and
        // child 2 shows mats[0]. The child count bound covers a row with fewer slots than
        // materials.
        for (int i = 0; i < count && i < r->ChildCount(); ++i)
            if (auto* img = r->Child(i)->GetComponent<engine::Image>())
                img->SetSprite(game::PathBuilder::BuildPath(mats[count - 1 - i], "same"));
    }
}

void BasketBoard::ClickClose() {
    if (GameObject* recipe = selected.Get()) recipe->SetActive(false);
}

void BasketBoard::ClickGet() {
    if (GameObject* recipe = selected.Get()) recipe->SetActive(false);
    ui::MenuUI* chosen = menu.Get();
    if (!chosen || !chosen->info.meta) return;
    const auto& meta = chosen->info.meta;
    // Checked in full before the stock changes, since nothing below undoes a partly made menu. On
    // failure the notice appears and the stock stays as it was.
    if (!CanMake(meta->materials)) {
        if (GameObject* notice = needMats.Get()) notice->SetActive(true);
        return;
    }
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    inventory.Add(meta->type);
    // Takes one unit per recipe entry, so a material listed twice loses two, matching the count in
    // CanMake.
    for (game::MaterialType m : meta->materials) inventory.Sub(m, 1);
    // The cell's record is refreshed from the inventory first, because the label below is written
    // from it.
    if (const game::MenuInfo* held = inventory.Get(meta->type)) chosen->info = *held;
    if (GameObject* label = chosen->Object().Find("Count"))
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(std::to_string(chosen->info.cnt));
    // The kitchen shows the same materials, so its counts must follow the ones just spent.
    if (MakeBoard* kitchen = makeBoard.Get()) kitchen->ChangeMatCnt();
}

void BasketBoard::Close() {
    DestroyAllPages();
    Object().SetActive(false);
    // The cells went with their pages, so the references to them and the choice are dropped too.
    menus.clear();
    menu = {};
}

}  // namespace cafe
