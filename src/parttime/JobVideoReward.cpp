/*
 * Offers a rewarded video and finishes the job through the handler given to the ad controller.
 */
#include "parttime/JobVideoReward.h"

#include "base/Singleton.h"
#include "core/ParttimeDataMng.h"
#include "services/AnalyticsMng.h"

namespace parttime {

void JobVideoReward::Show(engine::ObjectId screen, game::Parttime job) {
    if (auto* ad = services::AdMng::Find()) ad->ShowRewardAd(services::AdMng::kParttimeFinish, screen, Finish(job));
}

services::AdMng::RewardHandler JobVideoReward::Finish(game::Parttime job) {
    // The job is captured by value because the handler runs after Show has returned; its two
    // arguments are not used.
    return [job](int, int) {
        if (!game::IsDefined<game::Parttime>(static_cast<int32_t>(job))) return;
        services::AnalyticsMng::Record("ad_friend");
        game::Singleton<game::ParttimeDataMng>::Instance().Value().TimeToDone(job);
    };
}

}  // namespace parttime
