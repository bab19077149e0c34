/*
 * Adds in 64 bits, then clamps to the int32_t range, logging only when the sum had to be cut.
 */
#include "content/CappedSum.h"

#include <limits>
#include <string>

#include "engine/Log.h"

namespace game {

int32_t CappedSum(int32_t held, int64_t added, std::string_view what) {
    constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int32_t>::min();
    // Both terms fit well inside 64 bits, so the sum itself cannot wrap.
    const int64_t sum = static_cast<int64_t>(held) + added;
    if (sum >= kLeast && sum <= kMost) return static_cast<int32_t>(sum);
    // Out of range and not above kMost means below kLeast. Holding 2147483647 and adding 5 gives
    // 2147483652, so 2147483647 is kept.
    const int64_t kept = sum > kMost ? kMost : kLeast;
    engine::Log::Warning(std::string(what) + ": adding " + std::to_string(added) + " to " + std::to_string(held) +
                         " passes the largest count a save holds; kept at " + std::to_string(kept));
    return static_cast<int32_t>(kept);
}

}  // namespace game
