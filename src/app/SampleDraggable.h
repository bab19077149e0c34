#pragma once
// A sample widget for engine demo scenes: follows the pointer while dragged.

#include "engine/Component.h"

namespace app {

class SampleDraggable : public engine::ComponentOf<SampleDraggable> {
public:
    bool TakesHits() const override { return true; }
    bool OnBeginDrag(engine::Vec2) override { return true; }
    void OnDrag(engine::Vec2 screenPos) override;
};

}  // namespace app
