#pragma once
// A barista the player can hire: its level, which decides what it earns while the cafe is closed, and its price.

#include <cstdint>

#include "content/FacilityTypes.h"

namespace game {

struct EmployeeInfo {
    EmployeeType type = EmployeeType::A;
    int32_t level = 1;
    int32_t price = 0;

    EmployeeInfo() = default;
    EmployeeInfo(EmployeeType type, int32_t level, int32_t price) : type(type), level(level), price(price) {}

    EmployeeType Type() const { return type; }
    int32_t Level() const { return level; }
    int32_t Price() const { return price; }

    bool operator==(const EmployeeInfo&) const = default;
};

}  // namespace game
