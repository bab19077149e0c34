#include "services/AdMng.h"

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/ParttimeDataMng.h"
#include "core/TimeMng.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/ads/RewardedVideoProvider.h"
#include "services/AnalyticsMng.h"
#include "services/Config.h"
#include "services/RewardReceiver.h"
#include "services/ServiceProviders.h"

namespace services {
namespace {

// An event from the network, run on the main thread for the controller if it still exists.
platform::RewardedVideoProvider::Event OnMain(engine::World& world, engine::ObjectId self, void (AdMng::*handler)()) {
    return [&world, self, handler] {
        world.PostToMain(
            [self, handler] {
                if (engine::GameObject* o = self.Get())
                    if (auto* ad = o->GetComponent<AdMng>()) (ad->*handler)();
            },
            self);
    };
}

RewardReceiver* ReceiverOf(engine::ObjectId id) {
    engine::GameObject* o = id.Get();
    if (!o || o->IsDestroying()) return nullptr;
    return o->GetComponent<RewardReceiver>();
}

bool IsJob(game::Parttime option) {
    const int value = static_cast<int>(option);
    return value >= static_cast<int>(game::Parttime::Babysitter) && value <= static_cast<int>(game::Parttime::Salon);
}

}  // namespace

void AdMng::Awake() { Object().SetTag(kTag); }

void AdMng::Init() {
    engine::World& world = engine::World::Get();
    world.KeepAcrossLoads(&Object());
    if (!rewardBasedVideo) rewardBasedVideo = ServiceProviders::RewardedVideo();
    const engine::ObjectId self = Object().Id();
    rewardBasedVideo->SetOnRewarded(OnMain(world, self, &AdMng::HandleRewardBasedVideoRewarded));
    rewardBasedVideo->SetOnClosed(OnMain(world, self, &AdMng::HandleRewardBasedVideoClosed));
    RequestRewardBasedVideo();
}

void AdMng::InitAdNetwork() {
    if (!rewardBasedVideo) rewardBasedVideo = ServiceProviders::RewardedVideo();
    rewardBasedVideo->Initialize(Config::Current().adAppId);
}

void AdMng::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->Load(Config::Current().rewardedVideoAdUnitId);
}

void AdMng::ShowRewardAd() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
    else RequestRewardBasedVideo();
}

void AdMng::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void AdMng::HandleRewardBasedVideoRewarded() {
    switch (where) {
        case 0:
            if (!IsJob(option)) return;
            AnalyticsMng::Record("ad_friend");
            game::Singleton<game::ParttimeDataMng>::Instance().Value().TimeToDone(option);
            return;
        case 1: {
            const int berries = engine::Random::Range(kMinBerries, kMaxBerries + 1);
            game::Singleton<game::InventoryMng>::Instance().Value().Add(berries);
            if (RewardReceiver* counter = ReceiverOf(obj)) counter->OnVideoRewarded(where, berries);
            game::Singleton<game::TimeMng>::Instance().Value().ChangeShopAdTime();
            AnalyticsMng::Record("ad_berry");
            return;
        }
        case 2:
        case 3:
            if (RewardReceiver* board = ReceiverOf(obj)) board->OnVideoRewarded(where, 0);
            return;
        default:
            return;
    }
}

AdMng* AdMng::Find() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::GameObject* o = world->FindWithTag(kTag);
    return o ? o->GetComponent<AdMng>() : nullptr;
}

}  // namespace services
