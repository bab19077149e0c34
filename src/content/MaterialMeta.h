#pragma once
// A kitchen material of the catalogue and its price per unit.

#include <cstdint>

#include "content/MenuTypes.h"

namespace game {

struct MaterialMeta {
    MaterialType type = MaterialType::Bean;
    int32_t price = 0;

    MaterialMeta() = default;
    MaterialMeta(MaterialType type, int32_t price) : type(type), price(price) {}

    MaterialType Type() const { return type; }
    int32_t Price() const { return price; }

    bool operator==(const MaterialMeta&) const = default;
};

}  // namespace game
