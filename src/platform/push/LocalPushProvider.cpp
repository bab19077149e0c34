/*
 * Runs each callback on a thread of its own, made by Spawn and collected by WaitIdle. The mutex
 * guards the thread list and the two handlers; workers copy a handler under the lock and call it
 * after release, so a handler may itself set handlers or send. The live-operations calls only
 * record what they are told, without a lock, and belong on one thread.
 */
#include "platform/push/LocalPushProvider.h"

namespace platform {

LocalPushProvider::LocalPushProvider(Dependencies result) : checkResult(result) {}

// Workers use the mutex and the handlers through this, so they must end before the members are
// destroyed.
LocalPushProvider::~LocalPushProvider() { WaitIdle(); }

void LocalPushProvider::Spawn(std::function<void()> work) {
    std::lock_guard lock(mutex);
    workers.emplace_back(std::move(work));
}

// Joins outside the lock, since workers need it to finish, and loops because a callback may have
// spawned more threads meanwhile. A handler must not call this, as it could wait for its own
// thread.
void LocalPushProvider::WaitIdle() {
    while (true) {
        std::vector<std::thread> running;
        {
            std::lock_guard lock(mutex);
            running.swap(workers);
        }
        if (running.empty()) return;
        for (auto& t : running) t.join();
    }
}

void LocalPushProvider::CheckDependencies(CheckDone done) {
    const Dependencies result = checkResult;
    Spawn([done = std::move(done), result] {
        if (done) done(result);
    });
}

void LocalPushProvider::SetTokenHandler(TokenHandler fn) {
    {
        std::lock_guard lock(mutex);
        onToken = std::move(fn);
    }
    Spawn([this] {
        TokenHandler handler;
        {
            std::lock_guard lock(mutex);
            // Read at delivery, not at the call: if the handler is replaced before this thread
            // runs, the new one gets this token as well as its own.
            handler = onToken;
        }
        if (handler) handler(kToken);
    });
}

void LocalPushProvider::SetMessageHandler(MessageHandler fn) {
    std::lock_guard lock(mutex);
    onMessage = std::move(fn);
}

void LocalPushProvider::Send(Message message) {
    Spawn([this, message = std::move(message)] {
        MessageHandler handler;
        {
            std::lock_guard lock(mutex);
            handler = onMessage;
        }
        if (handler) handler(message);
    });
}

void LocalPushProvider::SetUserId(const std::string& id) { userId = id; }

void LocalPushProvider::Initialize() { initialized = true; }

void LocalPushProvider::RegisterPushToken(const std::string& token) { tokens.push_back(token); }

void LocalPushProvider::StartSession() { sessionCalls.emplace_back("start"); }

void LocalPushProvider::EndSession() { sessionCalls.emplace_back("end"); }

void LocalPushProvider::Resume() { sessionCalls.emplace_back("resume"); }

}  // namespace platform
