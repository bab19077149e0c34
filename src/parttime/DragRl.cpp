/*
 * Keeps the last pointer position from the drag events and applies it in Update.
 */
#include "parttime/DragRl.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace parttime {

bool DragRl::OnBeginDrag(engine::Vec2 screenPos) {
    clickStart = true;
    lastPos = screenPos;
    return true;
}

void DragRl::Update() {
    if (!clickStart) return;
    const float width = engine::World::Get().ScreenSize().x;
    // At either edge or beyond it, the object stays at its last valid x.
    if (lastPos.x <= 0 || lastPos.x >= width) return;
    const engine::Vec2 at = Object().WorldPosition();
    Object().SetWorldPosition({lastPos.x, at.y});
}

}  // namespace parttime
