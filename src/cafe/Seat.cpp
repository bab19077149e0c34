/*
 * Flips an active object between two local positions, telling them apart by x alone; `pos`
 * remembers where it stood before moving to `chair`.
 */
#include "cafe/Seat.h"

#include "engine/ComponentData.h"
#include "engine/GameObject.h"

namespace cafe {

void Seat::Move() {
    if (!Object().ActiveInHierarchy()) return;
    const engine::Vec2 here = Object().LocalPosition();
    if (here.x != chair.x) {
        pos = here;
        Object().SetLocalPosition(chair);
    } else {
        Object().SetLocalPosition(pos);
    }
}

void Seat::Configure(const engine::ComponentData& data) { chair = data.Vec("chair", chair); }

}  // namespace cafe
