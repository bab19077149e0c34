#pragma once
// The rewarded video a part-time screen offers to finish a job at once: once it has been watched,
// the job is done now and the video is recorded as "ad_friend".

#include "content/Parttime.h"
#include "engine/ObjectId.h"
#include "services/AdMng.h"

namespace parttime {

class JobVideoReward {
public:
    // Asks the ad controller for the video on behalf of the screen on `screen`; the reward is
    // dropped when that screen is gone by then. Nothing without a controller.
    static void Show(engine::ObjectId screen, game::Parttime job);
    // The handler Show hands over: finishes `job`, or does nothing for a number that is no job.
    static services::AdMng::RewardHandler Finish(game::Parttime job);
};

}  // namespace parttime
