#pragma once
// Push messaging and live operations of this build, on the machine only: the dependency check gives a
// fixed result on a worker thread, the token is a fixed local one delivered on a worker thread once a
// token handler is set, and messages come only from Send. What live operations are told is kept in
// memory for tests to read.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/push/LiveOpsProvider.h"
#include "platform/push/PushProvider.h"

namespace platform {

class LocalPushProvider : public PushProvider, public LiveOpsProvider {
public:
    static constexpr const char* kToken = "local-push-token";

    explicit LocalPushProvider(Dependencies checkResult = Dependencies::Available);
    // Waits for the worker threads.
    ~LocalPushProvider() override;
    LocalPushProvider(const LocalPushProvider&) = delete;
    LocalPushProvider& operator=(const LocalPushProvider&) = delete;

    void CheckDependencies(CheckDone done) override;
    void SetTokenHandler(TokenHandler onToken) override;
    void SetMessageHandler(MessageHandler onMessage) override;

    // Delivers a message to the message handler from a worker thread.
    void Send(Message message);
    // Returns once every worker thread started so far has finished.
    void WaitIdle();

    void SetUserId(const std::string& userId) override;
    void Initialize() override;
    void RegisterPushToken(const std::string& token) override;
    void StartSession() override;
    void EndSession() override;
    void Resume() override;

    // What live operations were told; read on the main thread.
    const std::string& UserId() const { return userId; }
    bool Initialized() const { return initialized; }
    const std::vector<std::string>& Tokens() const { return tokens; }
    // "start", "end" and "resume", in order.
    const std::vector<std::string>& SessionCalls() const { return sessionCalls; }

private:
    void Spawn(std::function<void()> work);

    Dependencies checkResult;
    std::mutex mutex;
    std::vector<std::thread> workers;
    TokenHandler onToken;
    MessageHandler onMessage;

    std::string userId;
    bool initialized = false;
    std::vector<std::string> tokens;
    std::vector<std::string> sessionCalls;
};

}  // namespace platform
