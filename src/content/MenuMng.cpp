/*
 * Turns a fixed table of recipes into one card per cafe and answers lookups and random picks from
 * those cards. Init must run first: it walks the table once, prices each recipe through
 * CalMenuPrice and stores the result as shared, read-only entries. Until then the cards are empty,
 * so lookups and picks give null and ForEach calls nothing. Everything after Init only reads the
 * cards.
 */
#include "content/MenuMng.h"

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "content/MaterialMng.h"
#include "engine/Random.h"

namespace game {
namespace {

// One table row. It carries no price, because Init works that out from the recipe.
struct MenuRow {
    MenuType type;
    CafeType cafe;
    EatType eat;
    std::vector<MaterialType> recipe;
};

// The table is built on the first call and kept for the rest of the run. Rows of one cafe end up
// on its card in the order they stand here.
const std::vector<MenuRow>& Cards() {
    using T = MenuType;
    using M = MaterialType;
    constexpr CafeType C0 = CafeType::Cafe0, C1 = CafeType::Cafe1, C2 = CafeType::Cafe2;
    constexpr EatType D = EatType::Drink, E = EatType::Eat;
    // A recipe does not identify a menu: OrangeJuice1 and OrangeTea1 are both Water then Orange,
    // so they also cost the same.
    static const std::vector<MenuRow> rows = {
        {T::IcedAmericano0, C0, D, {M::Bean, M::Water, M::Ice}},
        {T::Americano0, C0, D, {M::Bean, M::Water}},
        {T::Espresso0, C0, D, {M::Bean}},
        {T::Affogato0, C0, D, {M::Bean, M::Water, M::IceCream}},
        {T::IcedCafeMocha0, C0, D, {M::Bean, M::Choco, M::Milk, M::Ice}},
        {T::CafeMocha0, C0, D, {M::Bean, M::Milk, M::Choco}},
        {T::IcedVanilla0, C0, D, {M::Bean, M::Milk, M::Vanilla, M::Ice}},
        {T::Vanilla0, C0, D, {M::Bean, M::Milk, M::Vanilla}},
        {T::CafeLatte0, C0, D, {M::Bean, M::Water, M::Milk}},
        {T::IcedCafeLatte0, C0, D, {M::Bean, M::Milk, M::Ice}},
        {T::SweetPotatoLatte0, C0, D, {M::Water, M::SweetPotato, M::Milk}},
        {T::ChocoCake0, C0, E, {M::Choco, M::Bread, M::Cream}},
        {T::StrawberryCake0, C0, E, {M::Cream, M::Bread, M::Strawberry}},
        {T::CheeseCake0, C0, E, {M::Bread, M::Cheese}},
        {T::NormalCake0, C0, E, {M::Cream, M::Bread}},
        {T::Americano1, C1, D, {M::Bean, M::Water}},
        {T::CafeLatte1, C1, D, {M::Bean, M::Milk}},
        {T::ChocoCake1, C1, E, {M::Choco, M::Bread, M::Cream}},
        {T::ChocoFrappe1, C1, D, {M::Choco, M::Milk, M::Cream}},
        {T::CoffeeFloat1, C1, D, {M::Bean, M::Water, M::IceCream}},
        {T::GreenTea1, C1, D, {M::GreenTea, M::Water}},
        {T::GreenTeaFrappe1, C1, D, {M::GreenTea, M::Milk, M::Cream}},
        {T::MochaFrappe1, C1, D, {M::Bean, M::Choco, M::Cream, M::Milk}},
        {T::OrangeCake1, C1, E, {M::Orange, M::Bread, M::Cheese}},
        {T::OrangeJuice1, C1, D, {M::Water, M::Orange}},
        {T::OrangeTea1, C1, D, {M::Water, M::Orange}},
        {T::StrawberryCake1, C1, E, {M::Strawberry, M::Bread, M::Cheese}},
        {T::StrawberryLatte1, C1, D, {M::Strawberry, M::Milk}},
        {T::Tiramisu1, C1, E, {M::Bread, M::Bean, M::Cheese}},
        {T::Americano2, C2, D, {M::Bean, M::Water}},
        {T::CafeLatte2, C2, D, {M::Bean, M::Milk}},
        {T::CheeseMuffine2, C2, E, {M::Cheese, M::Muffine, M::Cream}},
        {T::ChocoMuffin2, C2, E, {M::Choco, M::Muffine, M::Cream}},
        {T::ChocoShake2, C2, D, {M::Choco, M::IceCream, M::Milk}},
        {T::CoffeeShake2, C2, D, {M::Bean, M::IceCream, M::Milk}},
        {T::GrapeChocoCake2, C2, E, {M::Grape, M::Choco, M::Cream, M::Bread}},
        {T::GrapeTea2, C2, D, {M::Grape, M::Water}},
        {T::LemonAde2, C2, D, {M::Lemon, M::Ade}},
        {T::LemonTea2, C2, D, {M::Lemon, M::Water}},
        {T::OrangeGrapeAde2, C2, D, {M::Orange, M::Grape, M::Ade}},
        {T::OrangeLatte2, C2, D, {M::Orange, M::Bean, M::Milk}},
        {T::OrangeMuffin2, C2, E, {M::Orange, M::Muffine, M::Cream}},
        {T::OrangeCheeseCake2, C2, E, {M::Bread, M::Orange, M::Cheese, M::Cream}},
    };
    return rows;
}

}  // namespace

void MenuMng::Init() {
    // Filling appends to the cards, so a second run without this check would list every menu
    // twice.
    if (!menus.empty()) return;
    Singleton<MaterialMng>::Instance().Init();
    for (const MenuRow& row : Cards())
        menus[row.cafe].push_back(std::make_shared<const MenuMeta>(row.eat, row.type, CalMenuPrice(row.recipe), row.recipe));
}

// The margin depends on the summed material prices, so the total jumps at each limit: a sum of 20
// gives 27, but 21 gives 36; 50 gives 67 and 51 gives 71. A material listed twice is counted
// twice, and an empty recipe costs 7.
int32_t MenuMng::CalMenuPrice(const std::vector<MaterialType>& materials) {
    const MaterialMng& catalogue = Singleton<MaterialMng>::Instance();
    int32_t sum = 0;
    for (MaterialType m : materials) {
        const auto meta = catalogue.Get(m);
        // An unpriced material stops the calculation rather than counting as zero and making the
        // menu too cheap.
        if (!meta) throw RecordError("no price for " + std::string(Name(m)));
        sum += meta->price;
    }
    // The limits are tested in rising order, so each later test only sees sums above the one
    // before.
    if (sum <= 20) return sum + 7;
    if (sum <= 30) return sum + 15;
    if (sum <= 50) return sum + 17;
    return sum + 20;
}

// Walks the cards entry by entry; the map is ordered by cafe number, which makes the first match
// predictable.
std::shared_ptr<const MenuMeta> MenuMng::Get(MenuType type) const {
    for (const auto& [cafe, card] : menus)
        for (const auto& m : card)
            if (m->type == type) return m;
    return nullptr;
}

void MenuMng::ForEach(CafeType cafeType, const std::function<void(const std::shared_ptr<const MenuMeta>&)>& action) const {
    // Uses find because the method is const and an unknown cafe must not gain an empty card.
    const auto it = menus.find(cafeType);
    if (it == menus.end()) return;
    for (const auto& m : it->second) action(m);
}

// Collects the matching entries first, then draws one index. On the Cafe0 card, for example,
// desserts give four picks, each with a chance of one in four.
std::shared_ptr<const MenuMeta> MenuMng::RandomPick(CafeType cafeType, EatType eat) const {
    Card picks;
    ForEach(cafeType, [&](const std::shared_ptr<const MenuMeta>& m) {
        if (m->eat == eat) picks.push_back(m);
    });
    // Must come before the draw: with no picks there is no valid index.
    if (picks.empty()) return nullptr;
    // Relies on Range leaving out its upper bound, so that three picks give an index from 0 to 2.
    return picks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(picks.size())))];
}

std::shared_ptr<const MenuMeta> MenuMng::RandomDrinkPick(CafeType cafeType) const {
    return RandomPick(cafeType, EatType::Drink);
}

std::shared_ptr<const MenuMeta> MenuMng::RandomEatPick(CafeType cafeType) const {
    return RandomPick(cafeType, EatType::Eat);
}

}  // namespace game
