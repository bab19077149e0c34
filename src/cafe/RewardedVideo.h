#pragma once
// Where the cafe's screens ask for a rewarded video. `where` is the reward code (2: the material shop's
// re-draw); `onReward` runs once the video has been watched.

#include <functional>

namespace cafe {

void RequestRewardedVideo(int where, std::function<void()> onReward);

}  // namespace cafe
