#pragma once
// A kitchen material held in stock: its catalogue entry (or the copy read from the save file) and how many.

#include <cstdint>
#include <memory>

#include "content/MaterialMeta.h"

namespace game {

struct MaterialInfo {
    std::shared_ptr<const MaterialMeta> meta;
    int32_t cnt = 0;

    const std::shared_ptr<const MaterialMeta>& Meta() const { return meta; }
    int32_t Cnt() const { return cnt; }
};

}  // namespace game
