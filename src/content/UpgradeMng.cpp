/*
 * Holds a fixed price list per cafe and looks up single steps in it; Init must run before Cost,
 * which otherwise throws.
 */
#include "content/UpgradeMng.h"

#include <string>

#include "base/RecordError.h"

namespace game {

void UpgradeMng::Init() {
    if (!upgradeMap.empty()) return;
    upgradeMap[CafeType::Cafe0] = {3000, 4000};
    upgradeMap[CafeType::Cafe1] = {10000, 15000};
    upgradeMap[CafeType::Cafe2] = {30000, 40000};
}

// The count of upgrades already made is the index: for Cafe0, 0 costs 3000, 1 costs 4000 and 2
// throws.
int32_t UpgradeMng::Cost(CafeType type, int32_t upgradeCount) const {
    const auto it = upgradeMap.find(type);
    if (it == upgradeMap.end() || upgradeCount < 0 || upgradeCount >= static_cast<int32_t>(it->second.size()))
        throw RecordError("no upgrade " + std::to_string(upgradeCount) + " for " + std::string(Name(type)));
    return it->second[static_cast<std::size_t>(upgradeCount)];
}

}  // namespace game
