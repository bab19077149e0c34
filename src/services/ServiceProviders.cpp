/*
 * Holds one shared pointer per platform service and fills an empty one with its default at the
 * first request. The getters and setters work on the same Slots object, so a provider set before
 * first use keeps the default from being made. Setting a null provider empties the slot, and the
 * next request makes the default again. Video and web are handed out as shared owners; analytics,
 * push and live operations as plain references.
 */
#include "services/ServiceProviders.h"

#include "platform/ads/DesktopVideoProvider.h"
#include "platform/ads/ScriptedVideoProvider.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/push/LocalPushProvider.h"
#include "platform/web/CurlWebProvider.h"

namespace services {
namespace {

struct Slots {
    std::shared_ptr<platform::RewardedVideoProvider> video;
    std::shared_ptr<platform::AnalyticsProvider> analytics;
    std::shared_ptr<platform::PushProvider> push;
    std::shared_ptr<platform::LiveOpsProvider> liveOps;
    std::shared_ptr<platform::WebProvider> web;
};

// Built on the first call, so the slots do not depend on the order in which static objects of
// other source files are set up.
Slots& Current() {
    static Slots slots;
    return slots;
}

// One object goes into both slots, so the push side and the live-operations side share their
// state. Both slots are overwritten even when only one was empty; a pair given to SetPush stays in
// place only if neither is null.
void MakeLocalPush() {
    auto local = std::make_shared<platform::LocalPushProvider>();
    Current().push = local;
    Current().liveOps = local;
}

}  // namespace

std::shared_ptr<platform::RewardedVideoProvider> ServiceProviders::RewardedVideo() {
    if (!Current().video) Current().video = std::make_shared<platform::DesktopVideoProvider>();
    return Current().video;
}

void ServiceProviders::SetRewardedVideo(std::shared_ptr<platform::RewardedVideoProvider> provider) {
    Current().video = std::move(provider);
}

// The reference does not keep the provider alive: fetch it again after SetAnalytics or Reset
// rather than storing it. The same holds for Push and LiveOps.
platform::AnalyticsProvider& ServiceProviders::Analytics() {
    if (!Current().analytics) Current().analytics = std::make_shared<platform::JsonLinesAnalytics>();
    return *Current().analytics;
}

void ServiceProviders::SetAnalytics(std::shared_ptr<platform::AnalyticsProvider> provider) {
    Current().analytics = std::move(provider);
}

platform::PushProvider& ServiceProviders::Push() {
    if (!Current().push) MakeLocalPush();
    return *Current().push;
}

platform::LiveOpsProvider& ServiceProviders::LiveOps() {
    if (!Current().liveOps) MakeLocalPush();
    return *Current().liveOps;
}

void ServiceProviders::SetPush(std::shared_ptr<platform::PushProvider> push, std::shared_ptr<platform::LiveOpsProvider> liveOps) {
    Current().push = std::move(push);
    Current().liveOps = std::move(liveOps);
}

std::shared_ptr<platform::WebProvider> ServiceProviders::Web() {
    if (!Current().web) Current().web = std::make_shared<platform::CurlWebProvider>();
    return Current().web;
}

void ServiceProviders::SetWeb(std::shared_ptr<platform::WebProvider> provider) { Current().web = std::move(provider); }

// Releases the slots' ownership only. A video or web provider that a caller still holds lives on
// until that caller lets go.
void ServiceProviders::Reset() { Current() = Slots{}; }

// The mode must match exactly, in lower case. The provider is only made here, not installed; that
// takes a call to SetRewardedVideo.
std::shared_ptr<platform::RewardedVideoProvider> MakeRewardedVideoProvider(const std::string& mode) {
    using Scripted = platform::ScriptedVideoProvider;
    if (mode == "desktop") return std::make_shared<platform::DesktopVideoProvider>();
    if (mode == "reward") return std::make_shared<Scripted>(Scripted::Mode::Reward);
    if (mode == "close") return std::make_shared<Scripted>(Scripted::Mode::Close);
    if (mode == "none") return std::make_shared<Scripted>(Scripted::Mode::None);
    return nullptr;
}

}  // namespace services
