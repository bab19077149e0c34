#pragma once
// The debug log: rare lines about content errors and failures. Tests capture it.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    static void Write(LogLevel level, const std::string& line);

    // Lines go to the sink instead of standard error while it is set.
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void SetSink(Sink sink);
};

// Collects every log line while it lives, and puts the previous sink back afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    // True when some captured line contains the text.
    bool Contains(const std::string& text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
    Log::Sink previous;
};

}  // namespace engine
