/*
 * Brings push messaging and live operations up in steps that hop from provider callbacks to the
 * main thread. StartDependencyCheck posts its result to the world's queue, a good result runs
 * Init, and Init installs handlers that post tokens and messages the same way. The static handlers
 * reach the providers through ServiceProviders, so they need no LiveOp object.
 */
#include "services/LiveOp.h"

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/push/LiveOpsProvider.h"
#include "services/ServiceProviders.h"

namespace services {

void LiveOp::StartDependencyCheck() {
    // The check ends on another thread, maybe after this world is gone: it posts to the world's queue.
    auto main = engine::World::Get().MainThread();
    using Dependencies = platform::PushProvider::Dependencies;
    ServiceProviders::Push().CheckDependencies([main](Dependencies result) {
        // The queue handle and the result are captured by value and Init is static, so the posted
        // task never touches the component that started the check.
        main->Post([result] {
            if (result == Dependencies::Available) Init();
            else engine::Log::Error(std::string("Could not resolve all push dependencies: ") + platform::PushProvider::NameOf(result));
        });
    });
}

void LiveOp::Init() {
    auto main = engine::World::Get().MainThread();
    platform::PushProvider& push = ServiceProviders::Push();
    // Both handlers are in place before live operations start. Each posts a copy, because the
    // reference it receives need not outlive the callback.
    push.SetTokenHandler([main](const std::string& token) { main->Post([token] { OnTokenReceived(token); }); });
    push.SetMessageHandler([main](const platform::PushProvider::Message& message) {
        main->Post([message] { OnMessageReceived(message); });
    });

    game::SettingInfo& settings = game::Singleton<game::SettingMng>::Instance().Value();
    // A stored id is reused; SetUserId runs only when there is none, and the id it returns is the
    // one handed on.
    const std::string userId = settings.UserId() ? *settings.UserId() : settings.SetUserId();
    platform::LiveOpsProvider& liveOps = ServiceProviders::LiveOps();
    liveOps.SetUserId(userId);
    liveOps.Initialize();
}

void LiveOp::OnTokenReceived(const std::string& token) { ServiceProviders::LiveOps().RegisterPushToken(token); }

void LiveOp::OnMessageReceived(const platform::PushProvider::Message& message) {
    engine::Log::Info("Received a new message from: " + message.from);
}

void LiveOp::OnAppPause(bool paused) {
    platform::LiveOpsProvider& liveOps = ServiceProviders::LiveOps();
    if (paused) {
        liveOps.EndSession();
        return;
    }
    liveOps.StartSession();
    liveOps.Resume();
}

}  // namespace services
