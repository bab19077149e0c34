#pragma once
// Items of one type held by the player: the item's catalogue entry (or the copy read from the save file)
// and how many.

#include <cstdint>
#include <memory>

#include "content/ItemMeta.h"

namespace game {

struct ItemInfo {
    std::shared_ptr<const ItemMeta> meta;
    int32_t cnt = 0;

    const std::shared_ptr<const ItemMeta>& Meta() const { return meta; }
    int32_t Cnt() const { return cnt; }
};

}  // namespace game
