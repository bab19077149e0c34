#pragma once
// The platform services the game's service components talk to, chosen by the app at start-up
// (tests install their own). Each one is made on first use when none was set: the desktop ad panel,
// the JSON-lines analytics file, the local push service and the web client over libcurl.
//
// Providers may call back from their own threads into the world they were first used with, so the
// app resets them before its world goes away.

#include <memory>
#include <string>

namespace platform {
class RewardedVideoProvider;
class AnalyticsProvider;
class PushProvider;
class LiveOpsProvider;
class WebProvider;
}  // namespace platform

namespace services {

class ServiceProviders {
public:
    static std::shared_ptr<platform::RewardedVideoProvider> RewardedVideo();
    static void SetRewardedVideo(std::shared_ptr<platform::RewardedVideoProvider> provider);

    static platform::AnalyticsProvider& Analytics();
    static void SetAnalytics(std::shared_ptr<platform::AnalyticsProvider> provider);

    static platform::PushProvider& Push();
    static platform::LiveOpsProvider& LiveOps();
    // One local service usually serves both.
    static void SetPush(std::shared_ptr<platform::PushProvider> push, std::shared_ptr<platform::LiveOpsProvider> liveOps);

    // The web client of the cross-promotion board.
    static std::shared_ptr<platform::WebProvider> Web();
    static void SetWeb(std::shared_ptr<platform::WebProvider> provider);

    // Drops every provider (waiting for their threads); the next use makes the defaults again.
    static void Reset();
};

// The ad network for a mode of the command line: "desktop" (the on-screen panel), or a scripted one
// for headless runs, "reward" (every video pays), "close" (every video is skipped) or "none" (no
// video ever loads). Null for any other mode.
std::shared_ptr<platform::RewardedVideoProvider> MakeRewardedVideoProvider(const std::string& mode);

}  // namespace services
