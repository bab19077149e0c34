/*
 * Computes the world bounds of the box from its offset and size, and reads both from scene data,
 * keeping current values as fallbacks.
 */
#include "engine/BoxCollider.h"

#include <algorithm>

#include "engine/ComponentData.h"
#include "engine/GameObject.h"

namespace engine {

Rect BoxCollider::WorldBox() const {
    const Affine m = Object().LocalToWorld();
    const Vec2 half = size * 0.5f;
    // All four corners are needed since rotation can make any of them the extreme: a 100 by 100
    // box turned 45 degrees spans about 141.
    const Vec2 c[4] = {m.Apply(offset - half), m.Apply(offset + half), m.Apply({offset.x - half.x, offset.y + half.y}),
                       m.Apply({offset.x + half.x, offset.y - half.y})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void BoxCollider::Configure(const ComponentData& data) {
    offset = data.Vec("offset", offset);
    size = data.Vec("size", size);
}

}  // namespace engine
