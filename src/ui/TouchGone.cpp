/*
 * Dismisses a panel on touch after a one-second guard; once passed, the guard does not return at
 * later showings.
 */
#include "ui/TouchGone.h"

#include "engine/ComponentData.h"
#include "engine/GameObject.h"

namespace ui {

void TouchGone::OnEnable() {
    if (!canTouch) StartRoutine(Guard());
}

engine::Routine TouchGone::Guard() {
    co_await engine::WaitSeconds(1);
    canTouch = true;
}

bool TouchGone::OnClick(engine::GameObject&) {
    // An early touch is still reported as handled, though the panel stays.
    if (!canTouch) return true;
    const engine::ObjectId following = next;
    Object().SetActive(false);
    if (engine::GameObject* n = following.Get()) n->SetActive(true);
    return true;
}

void TouchGone::Configure(const engine::ComponentData& data) {
    if (engine::GameObject* n = data.Object("next")) next = n->Id();
}

}  // namespace ui
