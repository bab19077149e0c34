/*
 * Builds item cells holding their own copy of the item's info; BuildCount starts from Build, then
 * sets the size and adds the count label.
 */
#include "ui/ItemUI.h"

#include <string>

#include "content/PathBuilder.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace ui {

ItemUI* ItemUI::Build(const game::ItemInfo& info) {
    // Without meta, the name and picture fall back to Bear and friend_, while the stored info
    // still has no meta.
    const game::ItemType type = info.meta ? info.meta->type : game::ItemType::Bear;
    const game::ItemOption option = info.meta ? info.meta->option : game::ItemOption::friend_;
    engine::GameObject* o = NewCellObject(std::string(game::Name(type)), game::PathBuilder::BuildPath(option, type));
    auto* cell = o->AddComponent<ItemUI>();
    cell->info = info;
    return cell;
}

ItemUI* ItemUI::BuildCount(const game::ItemInfo& info, float size, engine::Vec2 textPos) {
    ItemUI* cell = Build(info);
    cell->Object().SetSize({size, size});
    // The number is written once from info.cnt; a later change to the cell's info does not reach
    // the label.
    engine::Text* t = AddCountLabel(cell->Object(), "count", 40, textPos, info.cnt);
    t->Object().SetSize({79.4f, 44.5f});
    t->SetAlign(engine::TextAlign::MiddleRight);
    return cell;
}

}  // namespace ui
