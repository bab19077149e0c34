#pragma once
// The catalogue of kitchen materials: one shelf per cafe, in shelf order, with prices per unit.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "content/MaterialMeta.h"

namespace game {

class MaterialMng {
public:
    using Shelf = std::vector<std::shared_ptr<const MaterialMeta>>;

    void Init();
    const std::map<CafeType, Shelf>& Value() const { return materials; }
    // The first entry of that type on the shelves of Cafe0, Cafe1, Cafe2 in turn, or null.
    std::shared_ptr<const MaterialMeta> Get(MaterialType type) const;
    // Each entry of that cafe's shelf in shelf order.
    void ForEach(CafeType cafeType, const std::function<void(const std::shared_ptr<const MaterialMeta>&)>& action) const;

private:
    std::map<CafeType, Shelf> materials;
};

}  // namespace game
