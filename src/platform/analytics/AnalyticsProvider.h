#pragma once
// An analytics service as the game sees it: sessions that follow the app in the foreground and named events.

#include <string>

namespace platform {

class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    // The key is configuration and is never logged or written.
    virtual void Initialize(const std::string& key) = 0;
    virtual void SetUploadInterval(int seconds) = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual void RecordEvent(const std::string& name) = 0;
};

}  // namespace platform
