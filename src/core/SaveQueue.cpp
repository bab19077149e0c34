#include "core/SaveQueue.h"

#include <utility>
#include <vector>

#include "base/Singleton.h"
#include "engine/World.h"

namespace game {
namespace {

struct Waiting {
    std::string_view file;
    std::function<void()> write;
};

std::vector<Waiting>& Queue() {
    static std::vector<Waiting> queue;
    return queue;
}

}  // namespace

void SaveQueue::Mark(std::string_view file, std::function<void()> write) {
    static const bool hooked = [] {
        engine::World::AtEveryFrameEnd(&SaveQueue::Flush);
        Managers::BeforeDrop(&SaveQueue::Flush);
        return true;
    }();
    (void)hooked;
    for (const Waiting& w : Queue())
        if (w.file == file) return;
    Queue().push_back({file, std::move(write)});
}

void SaveQueue::Flush() {
    // Taken out first: a writer that changes a record asks again for the next flush.
    std::vector<Waiting> now;
    now.swap(Queue());
    for (Waiting& w : now) w.write();
}

bool SaveQueue::Pending() { return !Queue().empty(); }

}  // namespace game
