#include "services/ServiceComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/AdMng.h"
#include "services/AnalyticsMng.h"
#include "services/LiveOp.h"

namespace services {

void RegisterComponents() {
    engine::ComponentRegistry::Register<AdMng>("AdMng")
        .Method("Init", &AdMng::Init)
        .Method("ShowRewardAd", &AdMng::ShowRewardAd)
        .Method("RequestRewardBasedVideo", &AdMng::RequestRewardBasedVideo);
    engine::ComponentRegistry::Register<AnalyticsMng>("AnalyticsMng");
    engine::ComponentRegistry::Register<LiveOp>("LiveOp").Method("StartDependencyCheck", &LiveOp::StartDependencyCheck);
}

}  // namespace services
