/*
 * Builds the two forms of a menu picture on UIItem's cell object, which is named after the menu
 * type.
 */
#include "ui/MenuUI.h"

#include <string>

#include "content/PathBuilder.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

namespace ui {

engine::GameObject* MenuUI::Build(game::MenuType type) {
    // The new object is anchored top-left, so both anchors and pivot are reset to centre it.
    engine::GameObject* o = NewCellObject(std::string(game::Name(type)), game::PathBuilder::BuildPath(type));
    o->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o->SetPivot({0.5f, 0.5f});
    o->SetSize({150, 150});
    o->GetComponent<engine::Image>()->SetTakesHits(false);
    return o;
}

MenuUI* MenuUI::BuildCnt(const game::MenuInfo& info) {
    // Info without meta still gives a cell, drawn as IcedAmericano0.
    const game::MenuType type = info.meta ? info.meta->type : game::MenuType::IcedAmericano0;
    engine::GameObject* o = NewCellObject(std::string(game::Name(type)), game::PathBuilder::BuildPath(type));
    o->SetSize({280, 280});
    auto* cell = o->AddComponent<MenuUI>();
    cell->info = info;
    AddCountLabel(*o, "Count", 48, {-14, 10}, info.cnt);
    return cell;
}

}  // namespace ui
