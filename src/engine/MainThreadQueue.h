#pragma once
// Work handed to the main thread from any thread, run by the world at the start of its next frame.
// A worker may keep the queue after its world is gone: what it posts then is dropped, never run.

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/ObjectId.h"

namespace engine {

class MainThreadQueue {
public:
    using Work = std::pair<std::function<void()>, ObjectId>;

    // Thread-safe. With an owner, the work is dropped when the owner is gone by the time it is due.
    void Post(std::function<void()> fn, ObjectId owner = {});
    // What is due, in the order it was posted; the queue is left empty.
    std::vector<Work> TakeAll();
    // The world is going: later posts are dropped.
    void Close();

private:
    std::mutex mutex;
    std::vector<Work> posts;
    bool closed = false;
};

}  // namespace engine
