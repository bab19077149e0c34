#pragma once
// Timed routines as C++20 coroutines:
//
//     Routine Blink() { while (true) { co_await WaitSeconds(0.5); Toggle(); } }
//     StartRoutine(Blink());
//
// `WaitSeconds(t)` resumes on the first frame at which the scaled time accumulated since the wait
// began reaches t. A wait that follows another without a frame in between starts from the first
// one's overshoot, so repeating waits do not drift. A wait of zero or less, and `NextFrame()`,
// resume on the next frame, never at once. Routines resume after the frame's input and before the
// components' Updates.
//
// `WaitUntil(condition)` resumes on the first frame after the current one at whose routine step
// condition() is true. The condition is called there once per frame and never at the co_await
// itself, so one that already holds still waits for the next frame; one made true by this frame's
// input resumes in this frame, one made true by an Update in the next. It counts frames, not
// time: the time scale does not hold it back. It is only called while the routine's object is
// active, so it may read its owner; a condition that throws ends the routine (logged).
//
//     Routine Walk() { StartMove(door); co_await WaitUntil([this] { return Arrived(); }); Open(); }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame, Until };
        Wait wait = Wait::None;
        double remaining = 0;  // seconds still to wait
        double carry = 0;      // overshoot of the wait that just ended (<= 0)
        std::function<bool()> until;  // the condition of a WaitUntil
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = o.handle;
            o.handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    Handle handle;
};

struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Seconds;
        p.remaining = seconds + p.carry;
        p.carry = 0;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
        h.promise().carry = 0;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Until;
        p.until = std::move(condition);
        p.carry = 0;
    }
    void await_resume() const noexcept {}
};

// Names one started routine; it stays valid (and inert) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
