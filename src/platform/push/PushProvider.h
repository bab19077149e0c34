#pragma once
// A push-messaging service as the game sees it: an asynchronous check that its dependencies are
// there, then a registration token and incoming messages.

#include <functional>
#include <string>

namespace platform {

class PushProvider {
public:
    enum class Dependencies { Available, Missing, Outdated, Disabled, Other };

    // An incoming message: who sent it and what it says.
    struct Message {
        std::string from;
        std::string body;
    };

    using CheckDone = std::function<void(Dependencies)>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const Message& message)>;

    virtual ~PushProvider() = default;

    // `done` runs once, on another thread, whenever the check finishes.
    virtual void CheckDependencies(CheckDone done) = 0;
    // The handlers may run on any thread; setting them again replaces them.
    virtual void SetTokenHandler(TokenHandler onToken) = 0;
    virtual void SetMessageHandler(MessageHandler onMessage) = 0;

    static const char* NameOf(Dependencies result);
};

}  // namespace platform
