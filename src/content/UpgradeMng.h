#pragma once
// What each upgrade step of each cafe costs.

#include <cstdint>
#include <map>
#include <vector>

#include "content/MenuTypes.h"

namespace game {

class UpgradeMng {
public:
    void Init();
    const std::map<CafeType, std::vector<int32_t>>& Value() const { return upgradeMap; }
    // The cost of raising the cafe's upgrade count from upgradeCount to upgradeCount + 1. Throws when there
    // is no such step; callers ask only while the cafe can still be upgraded.
    int32_t Cost(CafeType type, int32_t upgradeCount) const;

private:
    std::map<CafeType, std::vector<int32_t>> upgradeMap;
};

}  // namespace game
