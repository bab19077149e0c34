#include "engine/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn, ObjectId owner) {
    std::lock_guard lock(mutex);
    if (!closed) posts.emplace_back(std::move(fn), owner);
}

std::vector<MainThreadQueue::Work> MainThreadQueue::TakeAll() {
    std::vector<Work> due;
    std::lock_guard lock(mutex);
    due.swap(posts);
    return due;
}

void MainThreadQueue::Close() {
    std::vector<Work> dropped;
    {
        std::lock_guard lock(mutex);
        closed = true;
        dropped.swap(posts);
    }
    // Destroyed outside the lock: what they hold may post again.
}

}  // namespace engine
