#pragma once
// The one rewarded-video controller of the run: keeps a video loaded, shows it when a screen asks,
// and hands the reward to that screen by the routing code `where`. Found by the tag "admng".
//
// Routing codes:
//   0  finishes the part-time job in `option` at once and records "ad_friend";
//   1  pays 20 to 100 berries, restarts the item shop's video wait, records "ad_berry", and lets the
//      berry counter `obj` show them;
//   2  the material shop `obj` re-draws its offers;
//   3  the friend choice `obj` cheers its friend up;
//   anything else (−1 while the map is open) pays nothing.
// For codes 1 to 3, `obj` is reached through its RewardReceiver component; an `obj` that is gone by
// then receives nothing (code 1 still pays the berries).

#include <memory>

#include "content/Parttime.h"
#include "engine/Component.h"

namespace platform {
class RewardedVideoProvider;
}

namespace services {

class AdMng : public engine::ComponentOf<AdMng> {
public:
    static constexpr const char* kTag = "admng";
    static constexpr int kMinBerries = 20;
    static constexpr int kMaxBerries = 100;  // inclusive

    // Kept after a reward: every asking screen sets it before ShowRewardAd.
    int where = -1;
    game::Parttime option = game::Parttime::Babysitter;
    engine::ObjectId obj;
    // The ad network; Init takes the app's when none was given.
    std::shared_ptr<platform::RewardedVideoProvider> rewardBasedVideo;

    // Tags the object "admng".
    void Awake() override;
    // Once, by the boot screen: keeps the object across scene loads, subscribes to the network's
    // events (which may come from any thread and are handled at the start of a frame) and loads a video.
    void Init();
    // Starts the ad network with the configured app id (the boot screen's start steps).
    void InitAdNetwork();
    void RequestRewardBasedVideo();
    // Shows the loaded video; without one, asks for one and shows nothing.
    void ShowRewardAd();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    // The controller of the running world, or null.
    static AdMng* Find();
};

}  // namespace services
