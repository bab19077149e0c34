#pragma once
// A thing the player drags with a finger: it follows the finger while the finger is on the screen,
// and when let go it is handed to the baby it lies over, or goes back to its place on the shelf.

#include "engine/Component.h"

namespace parttime {

class Drag : public engine::ComponentOf<Drag> {
public:
    engine::Vec2 lastPos;  // the finger, in screen coordinates
    engine::Vec2 initPos;  // where the drag began, in world coordinates
    bool clickStart = false;

    bool TakesHits() const override { return true; }
    bool OnBeginDrag(engine::Vec2 screenPos) override;
    void OnDrag(engine::Vec2 screenPos) override { lastPos = screenPos; }
    void OnEndDrag(engine::Vec2 screenPos) override;
    void Update() override;
};

}  // namespace parttime
