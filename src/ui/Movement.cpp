#include "ui/Movement.h"

#include <algorithm>

#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace ui {

using engine::Vec2;

void Movement::MoveStart(Vec2 start, Vec2 dest, Action done, float moveSpeed) {
    isStarted = true;
    startPos = start;
    Object().SetLocalPosition(start);
    speed = moveSpeed;
    destPos = dest;
    action = std::move(done);
    timer = 0;
    StartRoutine(CheckTime());
}

void Movement::Move() {
    if (!isStarted || isPause) return;
    const float dt = static_cast<float>(engine::World::Get().DeltaTime());
    moveTime += dt;
    timer += dt * speed;
    // At t = 1 the lerp lands exactly on the destination.
    const float t = std::clamp(timer, 0.0f, 1.0f);
    Object().SetLocalPosition(t >= 1.0f ? destPos : Vec2::Lerp(startPos, destPos, t));
}

void Movement::DoneNow() {
    if (action) action();
}

engine::Routine Movement::CheckTime() {
    co_await engine::WaitSeconds(1.0 / speed);
    while (isPause) co_await engine::NextFrame();
    // What pauses held the move back.
    co_await engine::WaitSeconds(1.0 / speed - moveTime);
    moveTime = 0;
    if (isStarted && action) {
        isStarted = false;
        // The action may start the next move, which replaces `action`: run a copy.
        Action done = action;
        done();
    }
}

void Movement::Configure(const engine::ComponentData& data) { speed = data.Float("speed", speed); }

}  // namespace ui
