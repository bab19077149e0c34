#include "ui/Movement.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/ComponentData.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace ui {

using engine::Vec2;

namespace {

// A wait that the routine scheduler counts down within this much of zero has ended.
constexpr double kTimeEpsilon = 1e-9;
constexpr double kNever = std::numeric_limits<double>::infinity();

using Wait = engine::Routine::promise_type::Wait;

}  // namespace

// One awaited move, shared by the movement and the routine that awaits it. The routine sleeps
// through the move's first wait (and any pause after it), which the movement counts in its Update
// just as the scheduler would count CheckTime's; the movement then hands the routine CheckTime's
// last wait, so the scheduler wakes it on the frame CheckTime would have ended.
struct Movement::Awaited {
    Movement* movement = nullptr;     // null once the move is over or the movement gone
    engine::Routine::Handle routine;  // the awaiting routine; null until awaited and once it died
    uint64_t startFrame = 0;
    enum class Phase { First, Paused, Last } phase = Phase::First;
    double remaining = 0;
    std::optional<bool> arrived;  // set once the move is over

    // Asks the scheduler to resume the awaiting routine at its next turn.
    void Wake() {
        if (!routine) return;
        auto& p = routine.promise();
        p.wait = Wait::Frame;
        p.carry = 0;
    }
};

Movement::Movement(const Movement& o)
    : engine::ComponentOf<Movement>(o),
      speed(o.speed),
      isStarted(o.isStarted),
      startPos(o.startPos),
      destPos(o.destPos),
      action(o.action),
      isPause(o.isPause),
      timer(o.timer),
      moveTime(o.moveTime) {}

Movement::~Movement() { EndAwaited(); }

void Movement::MoveStart(Vec2 start, Vec2 dest, Action done, float moveSpeed) {
    EndAwaited();
    isStarted = true;
    startPos = start;
    Object().SetLocalPosition(start);
    speed = moveSpeed;
    destPos = dest;
    action = std::move(done);
    timer = 0;
    StartRoutine(CheckTime());
}

Movement::Arrival Movement::MoveTo(Vec2 dest, float moveSpeed) {
    EndAwaited();
    // MoveStart's endings still waiting would end this move early.
    StopAllRoutines();
    isStarted = true;
    startPos = Object().LocalPosition();
    speed = moveSpeed;
    destPos = dest;
    action = {};
    timer = 0;
    moveTime = 0;
    auto state = std::make_shared<Awaited>();
    state->startFrame = engine::World::Get().FrameCount();
    state->remaining = 1.0 / speed;
    if (Object().ActiveInHierarchy()) {
        state->movement = this;
        awaited = state;
    } else {
        state->arrived = false;  // a hidden object does not move
    }
    return Arrival(std::move(state));
}

void Movement::Update() {
    CountAwaited();
    Move();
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

void Movement::MoveDone() {
    isStarted = false;
    EndAwaited();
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

// Runs before Move, where CheckTime would stand after this frame's routines: the same sums of the
// same frame times, so the two end on the same frame.
void Movement::CountAwaited() {
    if (!awaited) return;
    Awaited& s = *awaited;
    const engine::World& world = engine::World::Get();
    if (world.FrameCount() == s.startFrame) return;  // a routine's first wait counts from the next frame
    switch (s.phase) {
        case Awaited::Phase::First: {
            s.remaining -= world.DeltaTime();
            if (s.remaining > kTimeEpsilon) return;
            const double carry = std::min(s.remaining, 0.0);
            if (isPause) s.phase = Awaited::Phase::Paused;
            else BeginLastWait(carry);
            return;
        }
        case Awaited::Phase::Paused:
            if (!isPause) BeginLastWait(0);
            return;
        case Awaited::Phase::Last:
            // The scheduler counts the same wait down for the awaiting routine and wakes it before
            // this; the move also ends when no routine waits for it any more.
            s.remaining -= world.DeltaTime();
            if (s.remaining <= kTimeEpsilon) Arrive(true);
            return;
    }
}

void Movement::BeginLastWait(double carry) {
    Awaited& s = *awaited;
    s.phase = Awaited::Phase::Last;
    s.remaining = (1.0 / speed - moveTime) + carry;
    if (s.routine) {
        auto& p = s.routine.promise();
        p.wait = Wait::Seconds;
        p.remaining = s.remaining;
        p.carry = 0;
    }
}

void Movement::Arrive(bool wake) {
    if (!awaited) return;
    const std::shared_ptr<Awaited> s = std::move(awaited);
    s->movement = nullptr;
    s->arrived = true;
    moveTime = 0;
    isStarted = false;
    if (wake) s->Wake();
}

void Movement::EndAwaited() {
    if (!awaited) return;
    const std::shared_ptr<Awaited> s = std::move(awaited);
    s->movement = nullptr;
    s->arrived = false;
    s->Wake();
}

Movement::Arrival::~Arrival() {
    if (state) state->routine = {};
}

bool Movement::Arrival::await_ready() const noexcept { return state->arrived.has_value(); }

void Movement::Arrival::await_suspend(engine::Routine::Handle routine) noexcept {
    Awaited& s = *state;
    s.routine = routine;
    auto& p = routine.promise();
    p.carry = 0;
    p.wait = Wait::Seconds;
    // Asleep until the movement hands over the last wait (or ends the move and wakes it).
    p.remaining = s.phase == Awaited::Phase::Last ? s.remaining : kNever;
}

bool Movement::Arrival::await_resume() noexcept {
    Awaited& s = *state;
    // Woken by the last wait running out: the move arrived.
    if (!s.arrived && s.movement) s.movement->Arrive(false);
    // What the routine does next counts from this frame, as a newly started routine would.
    if (s.routine) s.routine.promise().carry = 0;
    s.routine = {};
    return s.arrived.value_or(false);
}

void Movement::Configure(const engine::ComponentData& data) { speed = data.Float("speed", speed); }

}  // namespace ui
