#pragma once
// Slides its object sideways under the player's finger: while a drag lasts, the object stands at the
// pointer's x on the screen, as long as the pointer is on the screen. The sandwich bowl carries it.

#include "engine/Component.h"

namespace parttime {

class DragRl : public engine::ComponentOf<DragRl> {
public:
    engine::Vec2 lastPos;  // the pointer, in screen pixels
    bool clickStart = false;

    bool OnBeginDrag(engine::Vec2 screenPos) override;
    void OnDrag(engine::Vec2 screenPos) override { lastPos = screenPos; }
    void OnEndDrag(engine::Vec2) override { clickStart = false; }
    void Update() override;
};

}  // namespace parttime
