/*
 * Finds the target by path and reshapes its own object to the target's world rectangle.
 */
#include "cafe/TutorialSpot.h"

#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace cafe {

void TutorialSpot::Place() {
    engine::World* world = engine::World::Current();
    engine::GameObject* to = world ? world->FindPath(target) : nullptr;
    if (!to) {
        engine::Log::Error("tutorial spot '" + Object().Path() + "': no target '" + target + "'");
        return;
    }
    const engine::Rect rect = to->WorldRect();
    engine::GameObject& self = Object();
    // Coinciding anchors come first, so that the size is absolute and not relative to the parent;
    // the centred pivot makes the rectangle's centre the right position.
    self.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    self.SetPivot({0.5f, 0.5f});
    self.SetSize({rect.w, rect.h});
    self.SetWorldPosition(rect.Center());
}

void TutorialSpot::Configure(const engine::ComponentData& data) { target = data.String("target", target); }

}  // namespace cafe
