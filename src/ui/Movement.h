#pragma once
// A timed straight-line move of its object between two local positions, with pause and a
// completion action. A move lasts 1 / speed seconds of unpaused time.
//
// Each MoveStart starts its own completion routine and leaves earlier ones running: an earlier
// routine that is still waiting ends the newer move when it comes due and runs the newer action.
// Chained moves therefore start each next move from the previous move's action.
//
// A routine can await a move instead:
//
//     const bool arrived = co_await movement->MoveTo(dest, speed);
//     if (!arrived) co_return;
//
// walks the object from where it stands and resumes the routine on the frame at which MoveStart
// would run its action for the same move (pauses count the same way), so a walk reads as a list
// of its legs. The routine resumes with false, the object standing where it is, when the move
// cannot end: its object is hidden or destroyed, MoveDone ends it, or another move replaces it.
// The awaiting routine may belong to any component; when it dies first, the move just runs on.
// Keep the co_await out of an if or while condition: g++ 12 can skip the whole routine then.

#include <functional>
#include <memory>

#include "engine/Component.h"

namespace ui {

class Movement : public engine::ComponentOf<Movement> {
    struct Awaited;

public:
    using Action = std::function<void()>;

    // What MoveTo returns: co_await it at once, in the expression that started the move.
    class Arrival {
    public:
        Arrival(const Arrival&) = delete;
        Arrival& operator=(const Arrival&) = delete;
        ~Arrival();

        bool await_ready() const noexcept;
        void await_suspend(engine::Routine::Handle routine) noexcept;
        // True when the object arrived.
        bool await_resume() noexcept;

    private:
        friend class Movement;
        explicit Arrival(std::shared_ptr<Awaited> s) : state(std::move(s)) {}
        std::shared_ptr<Awaited> state;
    };

    float speed = 2;
    bool isStarted = false;
    engine::Vec2 startPos;
    engine::Vec2 destPos;
    Action action;
    bool isPause = false;
    float timer = 0;
    float moveTime = 0;

    Movement() = default;
    // A copy moves nothing for the routine that awaits the original.
    Movement(const Movement& o);
    ~Movement() override;

    // Places the object at startPos at once and moves it to destPos; `moveSpeed` must be positive.
    void MoveStart(engine::Vec2 start, engine::Vec2 dest, Action done = {}, float moveSpeed = 2.0f);
    // Moves the object from where it stands to `dest` for a routine to await; `moveSpeed` must be
    // positive. Ends a move in progress without running its action.
    [[nodiscard]] Arrival MoveTo(engine::Vec2 dest, float moveSpeed = 2.0f);
    // The per-frame step; runs from Update while the object is active.
    void Move();
    void Pause() { isPause = true; }
    void Play() { isPause = false; }
    // Runs the completion action now if there is one (an awaited move has none); the move and its
    // routine go on.
    void DoneNow();
    // Ends the move where the object stands; no action runs and an awaiting routine resumes with false.
    void MoveDone();

    void Update() override;
    void OnDisable() override { EndAwaited(); }
    void Configure(const engine::ComponentData& data) override;

private:
    engine::Routine CheckTime();
    // Follows the awaited move's ending as CheckTime would count it.
    void CountAwaited();
    void BeginLastWait(double carry);
    // The awaited move arrived: what CheckTime does at its end; `wake` resumes a routine still asleep.
    void Arrive(bool wake);
    // The awaited move will not arrive: its routine resumes with false.
    void EndAwaited();

    std::shared_ptr<Awaited> awaited;
};

}  // namespace ui
