#pragma once
// Finished menus of one type in the basket: the menu (with the price and recipe it had when made) and how many.

#include <cstdint>
#include <memory>

#include "content/MenuMeta.h"

namespace game {

struct MenuInfo {
    std::shared_ptr<const MenuMeta> meta;
    int32_t cnt = 0;

    const std::shared_ptr<const MenuMeta>& Meta() const { return meta; }
    int32_t Cnt() const { return cnt; }
    // Calls action with each material of the recipe, in recipe order.
    template <class Fn>
    void ForEach(Fn&& action) const {
        if (!meta) return;
        for (MaterialType m : meta->materials) action(m);
    }
};

}  // namespace game
