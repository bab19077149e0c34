#pragma once
// A facility for one floor of a cafe (a chair, a door mat, a background...): one alternative of its slot,
// its price, and whether it is in place.

#include <cstdint>

#include "content/FacilityTypes.h"
#include "content/MenuTypes.h"

namespace game {

struct FacilityInfo {
    FacilityType type = FacilityType::AboveCounter00;
    CafeType cafeType = CafeType::Cafe0;
    int32_t floor = 0;
    int32_t options = 1;
    int32_t idx = 0;
    int32_t price = 0;
    bool use = false;

    FacilityInfo() = default;
    FacilityInfo(FacilityType type, CafeType cafeType, int32_t floor, int32_t options, int32_t idx, int32_t price,
                 bool use = false)
        : type(type), cafeType(cafeType), floor(floor), options(options), idx(idx), price(price), use(use) {}

    // The slot's alternatives have consecutive types, from FirstOfSlot() to LastOfSlot().
    FacilityType FirstOfSlot() const { return static_cast<FacilityType>(static_cast<int32_t>(type) - idx); }
    FacilityType LastOfSlot() const {
        return static_cast<FacilityType>(static_cast<int32_t>(type) - idx + options - 1);
    }

    bool operator==(const FacilityInfo&) const = default;
};

}  // namespace game
