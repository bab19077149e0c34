#pragma once
// A rewarded-video ad network as the game sees it: one video loaded at a time for an ad unit, shown on
// request, and two events about the video being watched.

#include <functional>
#include <string>

namespace platform {

class RewardedVideoProvider {
public:
    using Event = std::function<void()>;

    virtual ~RewardedVideoProvider() = default;

    // Starts the network for the app; the id is configuration and is never logged.
    virtual void Initialize(const std::string& appId) = 0;
    // The handlers may run on any thread, during Show or later; setting them again replaces them.
    // Reward-earned comes at most once per video and before its closed event.
    virtual void SetOnRewarded(Event onRewarded) = 0;
    virtual void SetOnClosed(Event onClosed) = 0;
    // Asks for a video; it may become loaded now, later or never.
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; does nothing when none is loaded.
    virtual void Show() = 0;
};

}  // namespace platform
