#include "cafe/RewardedVideo.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace cafe {

void RequestRewardedVideo(int where, std::function<void()> onReward) {
    // The video controller lives on the object tagged "admng"; until it is in the game no video plays
    // and no reward is given.
    const bool hasController = engine::World::Current() && engine::World::Get().FindWithTag("admng");
    engine::Log::Info("rewarded video requested (reward " + std::to_string(where) + ")" +
                      (hasController ? "" : ": no video controller in the game yet"));
    (void)onReward;
}

}  // namespace cafe
