#pragma once
// The analytics service of this build: every event and session start or end is appended as one JSON
// line to a file of the data folder, and nothing leaves the machine.
//
//   {"time":"2026-12-23T10:00:00","kind":"session_start"}
//   {"time":"2026-12-23T10:00:05","kind":"event","name":"cafe"}
//   {"time":"2026-12-23T10:09:00","kind":"session_end"}

#include <filesystem>
#include <mutex>
#include <string>

#include "platform/analytics/AnalyticsProvider.h"

namespace platform {

class JsonLinesAnalytics : public AnalyticsProvider {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty file means kFileName in the data folder chosen at the time of each write.
    explicit JsonLinesAnalytics(std::filesystem::path file = {});

    void Initialize(const std::string& key) override;
    void SetUploadInterval(int seconds) override;
    void StartSession() override;
    void EndSession() override;
    void RecordEvent(const std::string& name) override;

    std::filesystem::path File() const;
    int UploadInterval() const { return uploadInterval; }

private:
    // Appends one line stamped with the game clock; a failed write is logged once and dropped.
    void Append(const char* kind, const std::string* name);

    std::filesystem::path file;
    std::mutex mutex;
    int uploadInterval = 0;
    bool reportedFailure = false;
};

}  // namespace platform
