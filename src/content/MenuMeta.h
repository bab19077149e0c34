#pragma once
// A menu of a cafe's card: drink or dessert, its price and its recipe in order.

#include <cstdint>
#include <vector>

#include "content/MenuTypes.h"

namespace game {

struct MenuMeta {
    EatType eat = EatType::Drink;
    MenuType type = MenuType::IcedAmericano0;
    int32_t price = 0;
    std::vector<MaterialType> materials;

    MenuMeta() = default;
    MenuMeta(EatType eat, MenuType type, int32_t price, std::vector<MaterialType> materials)
        : eat(eat), type(type), price(price), materials(std::move(materials)) {}

    EatType Eat() const { return eat; }
    MenuType Type() const { return type; }
    int32_t Price() const { return price; }
    const std::vector<MaterialType>& Materials() const { return materials; }

    bool operator==(const MenuMeta&) const = default;
};

}  // namespace game
