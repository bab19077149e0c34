#pragma once
// A live-operations (marketing message) service as the game sees it: it knows the player by an
// anonymous user id and the device by its push token, and follows the app's sessions.

#include <string>

namespace platform {

class LiveOpsProvider {
public:
    virtual ~LiveOpsProvider() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize() = 0;
    virtual void RegisterPushToken(const std::string& token) = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual void Resume() = 0;
};

}  // namespace platform
