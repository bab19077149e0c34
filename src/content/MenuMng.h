#pragma once
// The catalogue of menus: one card per cafe, in card order, each price worked out from its recipe.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "content/MenuMeta.h"

namespace game {

class MenuMng {
public:
    using Card = std::vector<std::shared_ptr<const MenuMeta>>;

    // Fills the materials catalogue first when it is still empty, since prices come from it.
    void Init();
    const std::map<CafeType, Card>& Value() const { return menus; }
    // The first entry of that type on the cards of Cafe0, Cafe1, Cafe2 in turn, or null.
    std::shared_ptr<const MenuMeta> Get(MenuType type) const;
    void ForEach(CafeType cafeType, const std::function<void(const std::shared_ptr<const MenuMeta>&)>& action) const;
    // A drink (or a dessert) of that cafe's card, each with the same chance; null for a cafe without one.
    std::shared_ptr<const MenuMeta> RandomDrinkPick(CafeType cafeType) const;
    std::shared_ptr<const MenuMeta> RandomEatPick(CafeType cafeType) const;

    // The materials' prices plus a margin: 7 up to 20 berries, 15 up to 30, 17 up to 50, 20 above.
    static int32_t CalMenuPrice(const std::vector<MaterialType>& materials);

private:
    std::shared_ptr<const MenuMeta> RandomPick(CafeType cafeType, EatType eat) const;

    std::map<CafeType, Card> menus;
};

}  // namespace game
