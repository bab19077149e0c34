/*
 * Pays the reward of a watched video on behalf of the screen that asked for it. A request is the
 * trio where, owner and onReward, overwritten together by ShowRewardAd and cleared together by
 * ForgetRequest. Network events reach the two handlers through the world's main-thread queue, so
 * these fields need no lock. Init subscribes those handlers and loads the first video; each close
 * then loads the next.
 */
#include "services/AdMng.h"

#include "base/Singleton.h"
#include "core/InventoryMng.h"
#include "core/TimeMng.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/ads/RewardedVideoProvider.h"
#include "services/AnalyticsMng.h"
#include "services/Config.h"
#include "services/ServiceProviders.h"

namespace services {
namespace {

// An event from the network, run on the main thread for the controller if it still exists.
platform::RewardedVideoProvider::Event OnMain(engine::World& world, engine::ObjectId self, void (AdMng::*handler)()) {
    // Holds the object's id, not a pointer: the controller is looked up again when the posted call
    // runs, so an event for an object that is gone does nothing.
    return [&world, self, handler] {
        world.PostToMain(
            [self, handler] {
                if (engine::GameObject* o = self.Get())
                    if (auto* ad = o->GetComponent<AdMng>()) (ad->*handler)();
            },
            self);
    };
}

bool Alive(engine::ObjectId id) {
    engine::GameObject* o = id.Get();
    return o && !o->IsDestroying();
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

void AdMng::ShowRewardAd(int code, engine::ObjectId asking, RewardHandler handler) {
    where = code;
    owner = asking;
    onReward = std::move(handler);
    // Without a loaded video the request stays recorded, but the load that starts here does not
    // show anything when it finishes.
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
    else RequestRewardBasedVideo();
}

void AdMng::ForgetRequest() {
    where = -1;
    owner = {};
    onReward = {};
}

void AdMng::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void AdMng::HandleRewardBasedVideoRewarded() {
    // Copied because the handler may start another request and overwrite where before the last
    // test below.
    const int code = where;
    if (code < kParttimeFinish || code > kFriendCheer) return;
    int berries = 0;
    // The berries are paid even when the asking screen is gone; only the handler depends on its
    // owner.
    if (code == kBerries) {
        // Range leaves out its upper bound, so the + 1 lets 100 itself be drawn.
        berries = engine::Random::Range(kMinBerries, kMaxBerries + 1);
        game::Singleton<game::InventoryMng>::Instance().Value().Add(berries);
    }
    // The handler may ask for the next video, which replaces this request: run a copy.
    if (onReward && Alive(owner)) {
        const RewardHandler handler = onReward;
        handler(code, berries);
    }
    if (code == kBerries) {
        game::Singleton<game::TimeMng>::Instance().Value().ChangeShopAdTime();
        AnalyticsMng::Record("ad_berry");
    }
}

AdMng* AdMng::Find() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::GameObject* o = world->FindWithTag(kTag);
    return o ? o->GetComponent<AdMng>() : nullptr;
}

}  // namespace services
