#pragma once
// How many times a cafe has been upgraded, each upgrade opening one more floor, and how many it can be.

#include <cstdint>

namespace game {

struct UpgradeInfo {
    int32_t count = 0;
    int32_t max = 2;

    UpgradeInfo() = default;
    UpgradeInfo(int32_t count, int32_t max) : count(count), max(max) {}

    int32_t Count() const { return count; }
    // One more upgrade while below max; false and no change at max. The caller saves the store.
    bool Upgrade() {
        if (count >= max) return false;
        ++count;
        return true;
    }

    bool operator==(const UpgradeInfo&) const = default;
};

}  // namespace game
