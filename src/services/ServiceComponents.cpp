/*
 * Binds the names used in scene data to the service component classes and to those of their
 * methods that can be called by name. The strings are separate from the C++ identifiers, so
 * renaming a class or method here does not change the name that scene data must use.
 */
#include "services/ServiceComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/AdMng.h"
#include "services/AnalyticsMng.h"
#include "services/BoardAdsDay1Ent.h"
#include "services/LiveOp.h"
#include "services/MusicController.h"
#include "services/TicketGenerator.h"

namespace services {

void RegisterComponents() {
    engine::ComponentRegistry::Register<AdMng>("AdMng")
        .Method("Init", &AdMng::Init)
        .Method("RequestRewardBasedVideo", &AdMng::RequestRewardBasedVideo);
    // Registered without methods: scene data can name the component, but this registration offers
    // no call on it.
    engine::ComponentRegistry::Register<AnalyticsMng>("AnalyticsMng");
    engine::ComponentRegistry::Register<BoardAdsDay1Ent>("BoardAdsDay1Ent")
        .Method("ShowAds", &BoardAdsDay1Ent::ShowAds)
        .Method("HideAds", &BoardAdsDay1Ent::HideAds);
    engine::ComponentRegistry::Register<LiveOp>("LiveOp").Method("StartDependencyCheck", &LiveOp::StartDependencyCheck);
    engine::ComponentRegistry::Register<MusicController>("MusicController")
        .Method("PlayMusic", &MusicController::PlayMusic)
        .Method("StopMusic", &MusicController::StopMusic);
    engine::ComponentRegistry::Register<TicketGenerator>("TicketGenerator");
}

}  // namespace services
