/*
 * Fills the list once and finds cafes by linear scan; before Init every lookup gives null.
 */
#include "content/CafeDataMng.h"

namespace game {

void CafeDataMng::Init() {
    // A repeated call keeps the entries, and with them upgrades made through shared pointers.
    if (!cafes.empty()) return;
    cafes.push_back(std::make_shared<Cafe>(CafeType::Cafe0, 0, 5, 2, UpgradeInfo(0, 2)));
    cafes.push_back(std::make_shared<Cafe>(CafeType::Cafe1, 10000, 5, 2, UpgradeInfo(0, 2)));
    cafes.push_back(std::make_shared<Cafe>(CafeType::Cafe2, 40000, 5, 2, UpgradeInfo(0, 2)));
}

std::shared_ptr<Cafe> CafeDataMng::GetCafeInfo(CafeType type) const {
    for (const auto& c : cafes)
        if (c->type == type) return c;
    return nullptr;
}

}  // namespace game
