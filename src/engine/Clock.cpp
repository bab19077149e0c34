/*
 * Answers with the local time from the first of three places that is set: a fixed instant, an
 * installed source, then the system clock. The first two live in function-local statics shared by
 * the whole process.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace engine {
namespace {

std::function<DateTime()>& Source() {
    static std::function<DateTime()> source;
    return source;
}

std::optional<DateTime>& Fixed() {
    static std::optional<DateTime> fixed;
    return fixed;
}

DateTime SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    DateTime dt = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, local.tm_sec, DateTimeKind::Local);
    // There are ten ticks to a microsecond: a quarter second, 250000 microseconds, adds 2500000
    // ticks to the whole seconds.
    dt.ticks += sub * 10;
    return dt;
}

}  // namespace

DateTime Clock::Now() {
    if (Fixed()) return *Fixed();
    if (Source()) return Source()();
    return SystemNow();
}

void Clock::SetSource(std::function<DateTime()> source) {
    // Now looks at the fixed instant first, so one left in place would hide the new source.
    Fixed().reset();
    Source() = std::move(source);
}

void Clock::SetFixed(DateTime at) {
    at.kind = DateTimeKind::Local;
    Fixed() = at;
}

void Clock::Advance(TimeSpan by) {
    if (Fixed()) *Fixed() = *Fixed() + by;
}

bool Clock::IsFixed() { return Fixed().has_value(); }

}  // namespace engine
