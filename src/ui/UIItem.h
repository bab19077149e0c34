#pragma once
// A list cell: the picture object of one catalogue entry, so that a touch handler can tell what was touched.

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ui {

class UIItem : public engine::Component {
public:
    // The cell's own object, taken when the cell is created.
    engine::GameObject* rectTrans = nullptr;

    void Awake() override { rectTrans = ObjectPtr(); }

    // A new top-left anchored object with an image of `sprite`, for the builders.
    static engine::GameObject* NewCellObject(const std::string& name, const std::string& sprite, engine::GameObject* parent = nullptr);
    // The count label of the cells: a child text "name" in cocoa ink, anchored at the cell's bottom-right corner.
    static engine::Text* AddCountLabel(engine::GameObject& cell, const std::string& name, float fontSize, engine::Vec2 pos, int count);
};

}  // namespace ui
