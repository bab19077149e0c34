/*
 * Moves the object by setting its world position straight to the pointer's.
 */
#include "app/SampleDraggable.h"

#include "engine/GameObject.h"

namespace app {

void SampleDraggable::OnDrag(engine::Vec2 screenPos) { Object().SetWorldPosition(screenPos); }

}  // namespace app
