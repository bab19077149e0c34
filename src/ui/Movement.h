#pragma once
// A timed straight-line move of its object between two local positions, with pause and a
// completion action. A move lasts 1 / speed seconds of unpaused time.
//
// Each MoveStart starts its own completion routine and leaves earlier ones running: an earlier
// routine that is still waiting ends the newer move when it comes due and runs the newer action.
// Chained moves therefore start each next move from the previous move's action.

#include <functional>

#include "engine/Component.h"

namespace ui {

class Movement : public engine::ComponentOf<Movement> {
public:
    using Action = std::function<void()>;

    float speed = 2;
    bool isStarted = false;
    engine::Vec2 startPos;
    engine::Vec2 destPos;
    Action action;
    bool isPause = false;
    float timer = 0;
    float moveTime = 0;

    // Places the object at startPos at once and moves it to destPos; `moveSpeed` must be positive.
    void MoveStart(engine::Vec2 start, engine::Vec2 dest, Action done = {}, float moveSpeed = 2.0f);
    // The per-frame step; runs from Update while the object is active.
    void Move();
    void Pause() { isPause = true; }
    void Play() { isPause = false; }
    // Runs the completion action now if there is one; the move and its routine go on.
    void DoneNow();
    // Ends the move where the object stands; no action runs.
    void MoveDone() { isStarted = false; }

    void Update() override { Move(); }
    void Configure(const engine::ComponentData& data) override;

private:
    engine::Routine CheckTime();
};

}  // namespace ui
