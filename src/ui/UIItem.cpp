/*
 * Makes the objects that list cells are built from: a picture, and a count text placed as its
 * child.
 */
#include "ui/UIItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace ui {

engine::GameObject* UIItem::NewCellObject(const std::string& name, const std::string& sprite, engine::GameObject* parent) {
    engine::GameObject* o = engine::World::Get().CreateObject(name, parent);
    o->SetAnchors({0, 1}, {0, 1});
    // With the pivot at the top-left too, a cell's position is that of its top-left corner.
    o->SetPivot({0, 1});
    auto* img = o->AddComponent<engine::Image>();
    img->SetSprite(sprite);
    return o;
}

engine::Text* UIItem::AddCountLabel(engine::GameObject& cell, const std::string& name, float fontSize, engine::Vec2 pos, int count) {
    engine::GameObject* o = engine::World::Get().CreateObject(name, &cell);
    o->SetAnchors({1, 0}, {1, 0});
    // The pivot is the label's own bottom-right corner, so a `pos` of {-14, 10} sets it 14 left of
    // and 10 above the cell's corner.
    o->SetPivot({1, 0});
    o->SetSize({120, 60});
    o->SetAnchoredPos(pos);
    auto* t = o->AddComponent<engine::Text>();
    t->SetFontSize(fontSize);
    t->SetColor({90, 61, 43, 255});  // the ink of every outline, never black
    t->SetWrap(false);
    t->SetText(std::to_string(count));
    return t;
}

}  // namespace ui
