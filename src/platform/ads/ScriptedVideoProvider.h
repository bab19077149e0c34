#pragma once
// An ad network that plays no video: a fixed mode decides what every shown video reports. Used for
// headless runs and tests.
//
//   Reward  every load succeeds; a shown video reports reward-earned, then closed.
//   Close   every load succeeds; a shown video reports closed only (skipped).
//   None    nothing ever loads; Show does nothing.

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/RewardedVideoProvider.h"

namespace platform {

class ScriptedVideoProvider : public RewardedVideoProvider {
public:
    enum class Mode { Reward, Close, None };
    // AtOnce: a shown video's events run inside Show on the caller's thread. OnRequest: they wait for
    // DeliverOnOtherThread, so a test can change the world between the show and the events.
    enum class Delivery { AtOnce, OnRequest };

    explicit ScriptedVideoProvider(Mode mode, Delivery delivery = Delivery::AtOnce);

    void Initialize(const std::string& appId) override;
    void SetOnRewarded(Event onRewarded) override;
    void SetOnClosed(Event onClosed) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override;
    void Show() override;

    // Runs the events of the videos shown so far on a new thread and returns once it has finished.
    void DeliverOnOtherThread();

    Mode GetMode() const { return mode; }
    int LoadCount() const;
    int ShowCount() const;
    const std::string& LastAdUnitId() const { return lastAdUnitId; }
    bool Initialized() const { return initialized; }

private:
    void Report();

    Mode mode;
    Delivery delivery;
    mutable std::mutex mutex;
    Event onRewarded;
    Event onClosed;
    bool loaded = false;
    bool initialized = false;
    int loads = 0;
    int shows = 0;
    std::size_t pending = 0;  // shown videos whose events wait for DeliverOnOtherThread
    std::string lastAdUnitId;
};

}  // namespace platform
