/*
 * Moves its object to the finger on each Update while a drag lasts. On release it leaves a mark in
 * the Giving on the same object, whose next trigger call finishes the drop.
 */
#include "parttime/Drag.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "parttime/Giving.h"

namespace parttime {

bool Drag::OnBeginDrag(engine::Vec2 screenPos) {
    // A second begin during a drag keeps the first starting place.
    if (!clickStart) {
        clickStart = true;
        initPos = Object().WorldPosition();
    }
    lastPos = screenPos;
    return true;
}

void Drag::Update() {
    if (!clickStart) return;
    const engine::Vec2 screen = engine::World::Get().ScreenSize();
    if (lastPos.x > 0 && lastPos.x < screen.x && lastPos.y > 0 && lastPos.y < screen.y) Object().SetWorldPosition(lastPos);
}

void Drag::OnEndDrag(engine::Vec2) {
    clickStart = false;
    auto* giving = Object().GetComponent<Giving>();
    if (giving && giving->isTrigger) {
        giving->done = true;
        giving->initPos = initPos;
    } else {
        Object().SetWorldPosition(initPos);
    }
}

}  // namespace parttime
