#pragma once
// A 2D trigger area: a box around the object's position that reports overlaps with other boxes
// as enter, stay and exit, after the frame's updates. Hidden boxes never overlap.

#include "engine/Component.h"

namespace engine {

class BoxCollider : public ComponentOf<BoxCollider> {
public:
    Vec2 Offset() const { return offset; }
    Vec2 Size() const { return size; }
    void SetOffset(Vec2 o) { offset = o; }
    void SetSize(Vec2 s) { size = s; }
    // The box in world space (axis-aligned bounds of the transformed box).
    Rect WorldBox() const;
    void Configure(const ComponentData& data) override;

private:
    Vec2 offset;
    Vec2 size{100, 100};
};

}  // namespace engine
