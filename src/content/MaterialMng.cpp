/*
 * Holds a separate shelf of read-only entries for each cafe, filled once from a table in Init. A
 * material sold in several cafes has an entry on each of their shelves, so Get answers with the
 * first match while ForEach stays within one cafe.
 */
#include "content/MaterialMng.h"

#include <utility>

namespace game {

void MaterialMng::Init() {
    // Without this a second call would append every row again.
    if (!materials.empty()) return;
    using M = MaterialType;
    const std::pair<CafeType, std::vector<std::pair<M, int32_t>>> shelves[] = {
        {CafeType::Cafe0,
         {{M::Bean, 10}, {M::Water, 10}, {M::Milk, 15}, {M::Ice, 15}, {M::Vanilla, 15}, {M::Choco, 10},
          {M::IceCream, 20}, {M::SweetPotato, 20}, {M::Cream, 20}, {M::Bread, 25}, {M::Cheese, 25},
          {M::Strawberry, 25}}},
        {CafeType::Cafe1,
         {{M::Bean, 10}, {M::Water, 10}, {M::Milk, 15}, {M::Choco, 10}, {M::IceCream, 20}, {M::Cream, 20},
          {M::Bread, 25}, {M::Cheese, 25}, {M::Strawberry, 25}, {M::Orange, 30}, {M::GreenTea, 15}}},
        {CafeType::Cafe2,
         {{M::Bean, 10}, {M::Water, 10}, {M::Milk, 15}, {M::Choco, 10}, {M::IceCream, 20}, {M::Cream, 20},
          {M::Bread, 25}, {M::Cheese, 25}, {M::Orange, 30}, {M::Muffine, 25}, {M::Grape, 30}, {M::Ade, 15},
          {M::Lemon, 30}}},
    };
    for (const auto& [cafe, rows] : shelves) {
        // Indexing creates the empty shelf on first use.
        Shelf& shelf = materials[cafe];
        for (const auto& [type, price] : rows) shelf.push_back(std::make_shared<const MaterialMeta>(type, price));
    }
}

std::shared_ptr<const MaterialMeta> MaterialMng::Get(MaterialType type) const {
    // The map is ordered by cafe number: Orange is not on Cafe0's shelf, so Cafe1's entry at 30 is
    // returned.
    for (const auto& [cafe, shelf] : materials)
        for (const auto& m : shelf)
            if (m->type == type) return m;
    return nullptr;
}

void MaterialMng::ForEach(CafeType cafeType,
                          const std::function<void(const std::shared_ptr<const MaterialMeta>&)>& action) const {
    const auto it = materials.find(cafeType);
    // A cafe without a shelf, as before Init, means no calls to `action`.
    if (it == materials.end()) return;
    for (const auto& m : it->second) action(m);
}

}  // namespace game
