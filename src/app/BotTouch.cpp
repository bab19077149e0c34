/*
 * Finds objects by path and presses them through the world, and its clock advances just in Wait,
 * one step per frame.
 */
#include "app/BotTouch.h"

#include "app/ScriptDriver.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app {

engine::GameObject* BotTouch::At(const std::string& path) const { return world.FindPath(path); }

bool BotTouch::Shown(const std::string& path) const {
    engine::GameObject* o = At(path);
    return o && o->ActiveInHierarchy();
}

bool BotTouch::Tap(engine::GameObject* target) {
    if (!target || !target->ActiveInHierarchy()) return false;
    const engine::Vec2 at = target->WorldRect().Center();
    if (!world.TouchReaches(*target, at)) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    Wait(step);
    return true;
}

void BotTouch::Wait(double seconds) {
    // Half a step of slack absorbs rounding: 0.3 s at a step of 0.1 runs three frames, and zero
    // seconds runs none.
    for (double t = 0; t < seconds - step / 2; t += step) {
        frames.Frame();
        time += step;
    }
}

}  // namespace app
