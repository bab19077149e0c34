/*
 * Shows the stock of each material of the current cafe in pages and keeps it in step with
 * purchases. Load builds the cells from the inventory and files them in mats and, by type, in
 * items. Buy then uses items to refresh a single cell without rebuilding the pages.
 */
#include "cafe/MyMatsBoard.h"

#include "base/Singleton.h"
#include "content/MaterialMng.h"
#include "core/InventoryMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/MaterialUI.h"

namespace cafe {

using game::Singleton;

void MyMatsBoard::Load(int last) {
    // Old pages go first, so a repeated Load does not double the cells.
    Close();
    Object().SetActive(true);
    const game::CafeType cafeType = Singleton<game::StoreMng>::Instance().Value().CurrentCafeType();
    const game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    std::vector<engine::GameObject*> cells;
    Singleton<game::MaterialMng>::Instance().ForEach(cafeType, [&](const std::shared_ptr<const game::MaterialMeta>& meta) {
        const game::MaterialInfo* held = inventory.Get(meta->type);
        // A material the player does not hold still gets a cell, with a count of 0.
        ui::MaterialUI* cell = ui::MaterialUI::BuildDiffCnt(held ? *held : game::MaterialInfo{meta, 0});
        mats.emplace_back(cell);
        items[meta->type] = cell;
        cells.push_back(cell->ObjectPtr());
    });
    Board::Load(cells, prefabPath, 10, 10, nullptr, last);
}

void MyMatsBoard::Buy(game::MaterialType type) {
    auto it = items.find(type);
    ui::MaterialUI* cell = it == items.end() ? nullptr : it->second.Get();
    // With no live cell for this type, everything is rebuilt and opened at the bought material.
    if (!cell) {
        Close();
        Load(static_cast<int>(type));
        return;
    }
    // The purchase must already be in the inventory, since the count is copied from there and not
    // added up here.
    if (const game::MaterialInfo* held = Singleton<game::InventoryMng>::Instance().Value().Get(type)) cell->info = *held;
    cell->SetCount(cell->info.cnt);
}

void MyMatsBoard::Close() {
    DestroyAllPages();
    mats.clear();
    items.clear();
}

}  // namespace cafe
