#pragma once
// The push-message and live-operations set-up of the run, on the boot screen: checks the push
// service's dependencies, and once they are there registers for tokens and messages under the
// player's anonymous user id. While its object exists it keeps the live-operations sessions in step
// with the app in the foreground.

#include <string>

#include "engine/Component.h"
#include "platform/push/PushProvider.h"

namespace services {

class LiveOp : public engine::ComponentOf<LiveOp> {
public:
    // Starts the push service's dependency check. Its result comes on another thread and is handled
    // at the start of a frame, also after the boot screen has gone: "available" runs Init, anything
    // else logs an error naming the result and push stays off for the run.
    void StartDependencyCheck();
    // On the main thread, with the settings loaded: subscribes to tokens and messages, creates and
    // saves the user id when there is none, hands it to live operations and starts them.
    static void Init();
    // Hands a push token to live operations.
    static void OnTokenReceived(const std::string& token);
    // Writes "Received a new message from: " and the sender to the debug log.
    static void OnMessageReceived(const platform::PushProvider::Message& message);

    // Pausing ends the live-operations session; resuming starts one and resumes.
    void OnAppPause(bool paused) override;
};

}  // namespace services
