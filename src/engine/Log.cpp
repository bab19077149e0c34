/*
 * Sends each log line to a single process-wide sink, or to standard error while none is set.
 * LogCapture borrows that sink for its lifetime.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(const std::string& line) { Write(LogLevel::Info, line); }
void Log::Warning(const std::string& line) { Write(LogLevel::Warning, line); }
void Log::Error(const std::string& line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, const std::string& line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

LogCapture::LogCapture() : previous(CurrentSink()) {
    // The sink holds this object's address, so the capture must stay where it was built.
    Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
}

// Nested captures must end in reverse order, or an older sink would replace one still in use.
LogCapture::~LogCapture() { Log::SetSink(previous); }

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
