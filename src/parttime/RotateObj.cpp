/*
 * Turns a negative Z angle up by kTilt and any other down.
 */
#include "parttime/RotateObj.h"

#include "engine/GameObject.h"

namespace parttime {

void RotateObj::Rotate() {
    engine::GameObject& o = Object();
    o.SetRotationZ(o.RotationZ() + (o.RotationZ() < 0 ? kTilt : -kTilt));
}

}  // namespace parttime
