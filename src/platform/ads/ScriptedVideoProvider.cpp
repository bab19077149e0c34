/*
 * Reports scripted outcomes for videos that are never played. Load makes one video available
 * unless the mode is None, and Show uses it up, then either reports at once or adds to a pending
 * count that DeliverOnOtherThread works off. The mutex guards the handlers and counters between
 * those threads.
 */
#include "platform/ads/ScriptedVideoProvider.h"

#include <thread>

namespace platform {

ScriptedVideoProvider::ScriptedVideoProvider(Mode m, Delivery d) : mode(m), delivery(d) {}

void ScriptedVideoProvider::Initialize(const std::string&) { initialized = true; }

void ScriptedVideoProvider::SetOnRewarded(Event fn) {
    std::lock_guard lock(mutex);
    onRewarded = std::move(fn);
}

void ScriptedVideoProvider::SetOnClosed(Event fn) {
    std::lock_guard lock(mutex);
    onClosed = std::move(fn);
}

void ScriptedVideoProvider::Load(const std::string& adUnitId) {
    std::lock_guard lock(mutex);
    ++loads;
    lastAdUnitId = adUnitId;
    loaded = mode != Mode::None;
}

bool ScriptedVideoProvider::IsLoaded() const {
    std::lock_guard lock(mutex);
    return loaded;
}

int ScriptedVideoProvider::LoadCount() const {
    std::lock_guard lock(mutex);
    return loads;
}

int ScriptedVideoProvider::ShowCount() const {
    std::lock_guard lock(mutex);
    return shows;
}

void ScriptedVideoProvider::Show() {
    {
        std::lock_guard lock(mutex);
        if (!loaded) return;
        loaded = false;
        ++shows;
        if (delivery == Delivery::OnRequest) {
            ++pending;
            return;
        }
    }
    Report();
}

void ScriptedVideoProvider::Report() {
    // The handlers are copied and run outside the lock, because one that calls Load or IsLoaded
    // would otherwise lock the same non-recursive mutex twice.
    Event rewarded, closed;
    {
        std::lock_guard lock(mutex);
        rewarded = onRewarded;
        closed = onClosed;
    }
    if (mode == Mode::Reward && rewarded) rewarded();
    if (closed) closed();
}

void ScriptedVideoProvider::DeliverOnOtherThread() {
    std::size_t videos;
    {
        std::lock_guard lock(mutex);
        // Taking and clearing the count under one lock reports each video once; a video shown by a
        // handler meanwhile waits for the next call.
        videos = pending;
        pending = 0;
    }
    std::thread network([this, videos] {
        for (std::size_t i = 0; i < videos; ++i) Report();
    });
    network.join();
}

}  // namespace platform
