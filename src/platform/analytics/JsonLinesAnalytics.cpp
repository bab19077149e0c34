/*
 * Writes analytics as a local log, one JSON object per line. The public calls differ only in the
 * kind and optional name they give to Append, which opens the file anew for each record and closes
 * it on return. The upload interval is merely stored.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path f) : file(std::move(f)) {}

void JsonLinesAnalytics::Initialize(const std::string&) {}

void JsonLinesAnalytics::SetUploadInterval(int seconds) { uploadInterval = seconds; }

void JsonLinesAnalytics::StartSession() { Append("session_start", nullptr); }

void JsonLinesAnalytics::EndSession() { Append("session_end", nullptr); }

void JsonLinesAnalytics::RecordEvent(const std::string& name) { Append("event", &name); }

std::filesystem::path JsonLinesAnalytics::File() const {
    return file.empty() ? engine::DataFolder::Path() / kFileName : file;
}

void JsonLinesAnalytics::Append(const char* kind, const std::string* name) {
    nlohmann::json line{{"time", engine::Clock::Now().ToIso()}, {"kind", kind}};
    if (name) line["name"] = *name;
    // Invalid UTF-8 in a name is replaced instead of making dump throw, and line breaks inside it
    // are escaped, so a record stays on one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex);
    const std::filesystem::path path = File();
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    // Tested after the flush, so a failed open, write or flush all end up here.
    if (out) return;
    if (!reportedFailure) engine::Log::Error("analytics: cannot append to '" + path.string() + "'");
    reportedFailure = true;
}

}  // namespace platform
