#pragma once
// The one rewarded-video controller of the run: keeps a video loaded, shows it when a screen asks,
// and hands the reward to the handler the screen gave with its request. Found by the tag "admng".
//
// Each request names its reward by a code, which analytics and tests read:
//   0  a part-time job finished at once ("ad_friend", recorded by the part-time handler);
//   1  20 to 100 berries, which the controller pays itself before the handler runs: it restarts the
//      item shop's video wait and records "ad_berry";
//   2  the material shop's re-draw of its offers;
//   3  the friend choice's cheer-up;
//   anything else (-1 while the map is open) pays nothing and reaches no handler.

#include <functional>
#include <memory>

#include "engine/Component.h"

namespace platform {
class RewardedVideoProvider;
}

namespace services {

class AdMng : public engine::ComponentOf<AdMng> {
public:
    static constexpr const char* kTag = "admng";
    static constexpr int kParttimeFinish = 0;
    static constexpr int kBerries = 1;
    static constexpr int kMatShopRedraw = 2;
    static constexpr int kFriendCheer = 3;
    static constexpr int kMinBerries = 20;
    static constexpr int kMaxBerries = 100;  // inclusive

    // What a screen does with the reward of the video it asked for: on the main thread, once per
    // watched video. `berries` is what the controller paid for code 1 (already in the wallet), else 0.
    using RewardHandler = std::function<void(int where, int berries)>;

    // The code of the latest request, kept after its reward.
    int where = -1;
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
    // Shows the loaded video for the screen on `owner`; without one, asks for one and shows nothing.
    // The request replaces the one before. `onReward` runs only while `owner` lives, so it may hold
    // the asking component.
    void ShowRewardAd(int code, engine::ObjectId owner, RewardHandler onReward);
    // Drops the latest request: a reward that comes now pays nothing (the town map opens).
    void ForgetRequest();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    // The controller of the running world, or null.
    static AdMng* Find();

private:
    engine::ObjectId owner;
    RewardHandler onReward;
};

}  // namespace services
