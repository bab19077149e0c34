#pragma once
// A cafe the player can own: its price, its size and how far it has been upgraded.

#include <cstdint>

#include "content/MenuTypes.h"
#include "content/UpgradeInfo.h"

namespace game {

struct Cafe {
    CafeType type = CafeType::Cafe0;
    int32_t price = 0;
    int32_t tableCount = 0;
    int32_t seatCount = 0;
    UpgradeInfo upgrade;

    Cafe() = default;
    Cafe(CafeType type, int32_t price, int32_t tableCount, int32_t seatCount, UpgradeInfo upgrade)
        : type(type), price(price), tableCount(tableCount), seatCount(seatCount), upgrade(upgrade) {}

    CafeType Type() const { return type; }
    int32_t Price() const { return price; }
    int32_t TableCount() const { return tableCount; }
    int32_t SeatCount() const { return seatCount; }
    // Opens the next floor; false at the last one. The caller saves the store.
    bool Upgrade() { return upgrade.Upgrade(); }

    bool operator==(const Cafe&) const = default;
};

}  // namespace game
