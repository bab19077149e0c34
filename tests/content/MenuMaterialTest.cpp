/*
 * Checks the menu cards, the material shelves and the price rule that links them. The fixture
 * fills both managers, and the tests compare their contents with a hand-written list of menus,
 * with sums worked out by hand and with counts per cafe. Many checks compare shared pointers,
 * which requires that walking a card, looking up a type and drawing at random all hand out the
 * same record. Two tests deal with Init itself: repeating it, and filling the menus alone after a
 * reset.
 */
#include "content/MenuMng.h"

#include <gtest/gtest.h>

#include <set>

#include "base/Singleton.h"
#include "content/MaterialMng.h"
#include "core/GameTest.h"
#include "engine/Random.h"

namespace game {
namespace {

using test::GameTest;

class MenuMaterialTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Filling the materials first is not a requirement; a later test resets the managers and
        // fills only the menus.
        Singleton<MaterialMng>::Instance().Init();
        Singleton<MenuMng>::Instance().Init();
    }
    static MenuMng& Menus() { return Singleton<MenuMng>::Instance(); }
    static MaterialMng& Materials() { return Singleton<MaterialMng>::Instance(); }
};

// One expected menu. The recipe is compared as a vector, so the order of its materials counts as
// well as its contents.
struct MenuRow {
    MenuType type;
    CafeType cafe;
    EatType eat;
    std::vector<MaterialType> recipe;
    int32_t price;
};

// The menu cards as the game's design lists them, in card order.
const std::vector<MenuRow>& Cards() {
    using T = MenuType;
    using M = MaterialType;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order of rows within a cafe is the expected card order.
    static const std::vector<MenuRow> rows = {
        {T::IcedAmericano0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Water, M::Ice}, 52},
        {T::Americano0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Water}, 27},
        {T::Espresso0, CafeType::Cafe0, EatType::Drink, {M::Bean}, 17},
        {T::Affogato0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Water, M::IceCream}, 57},
        {T::IcedCafeMocha0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Choco, M::Milk, M::Ice}, 67},
        {T::CafeMocha0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Milk, M::Choco}, 52},
        {T::IcedVanilla0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Milk, M::Vanilla, M::Ice}, 75},
        {T::Vanilla0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Milk, M::Vanilla}, 57},
        {T::CafeLatte0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Water, M::Milk}, 52},
        {T::IcedCafeLatte0, CafeType::Cafe0, EatType::Drink, {M::Bean, M::Milk, M::Ice}, 57},
        {T::SweetPotatoLatte0, CafeType::Cafe0, EatType::Drink, {M::Water, M::SweetPotato, M::Milk}, 62},
        {T::ChocoCake0, CafeType::Cafe0, EatType::Eat, {M::Choco, M::Bread, M::Cream}, 75},
        {T::StrawberryCake0, CafeType::Cafe0, EatType::Eat, {M::Cream, M::Bread, M::Strawberry}, 90},
        {T::CheeseCake0, CafeType::Cafe0, EatType::Eat, {M::Bread, M::Cheese}, 67},
        {T::NormalCake0, CafeType::Cafe0, EatType::Eat, {M::Cream, M::Bread}, 62},
        {T::Americano1, CafeType::Cafe1, EatType::Drink, {M::Bean, M::Water}, 27},
        {T::CafeLatte1, CafeType::Cafe1, EatType::Drink, {M::Bean, M::Milk}, 40},
        {T::ChocoCake1, CafeType::Cafe1, EatType::Eat, {M::Choco, M::Bread, M::Cream}, 75},
        {T::ChocoFrappe1, CafeType::Cafe1, EatType::Drink, {M::Choco, M::Milk, M::Cream}, 62},
        {T::CoffeeFloat1, CafeType::Cafe1, EatType::Drink, {M::Bean, M::Water, M::IceCream}, 57},
        {T::GreenTea1, CafeType::Cafe1, EatType::Drink, {M::GreenTea, M::Water}, 40},
        {T::GreenTeaFrappe1, CafeType::Cafe1, EatType::Drink, {M::GreenTea, M::Milk, M::Cream}, 67},
        {T::MochaFrappe1, CafeType::Cafe1, EatType::Drink, {M::Bean, M::Choco, M::Cream, M::Milk}, 75},
        {T::OrangeCake1, CafeType::Cafe1, EatType::Eat, {M::Orange, M::Bread, M::Cheese}, 100},
        {T::OrangeJuice1, CafeType::Cafe1, EatType::Drink, {M::Water, M::Orange}, 57},
        {T::OrangeTea1, CafeType::Cafe1, EatType::Drink, {M::Water, M::Orange}, 57},
        {T::StrawberryCake1, CafeType::Cafe1, EatType::Eat, {M::Strawberry, M::Bread, M::Cheese}, 95},
        {T::StrawberryLatte1, CafeType::Cafe1, EatType::Drink, {M::Strawberry, M::Milk}, 57},
        {T::Tiramisu1, CafeType::Cafe1, EatType::Eat, {M::Bread, M::Bean, M::Cheese}, 80},
        {T::Americano2, CafeType::Cafe2, EatType::Drink, {M::Bean, M::Water}, 27},
        {T::CafeLatte2, CafeType::Cafe2, EatType::Drink, {M::Bean, M::Milk}, 40},
        {T::CheeseMuffine2, CafeType::Cafe2, EatType::Eat, {M::Cheese, M::Muffine, M::Cream}, 90},
        {T::ChocoMuffin2, CafeType::Cafe2, EatType::Eat, {M::Choco, M::Muffine, M::Cream}, 75},
        {T::ChocoShake2, CafeType::Cafe2, EatType::Drink, {M::Choco, M::IceCream, M::Milk}, 62},
        {T::CoffeeShake2, CafeType::Cafe2, EatType::Drink, {M::Bean, M::IceCream, M::Milk}, 62},
        {T::GrapeChocoCake2, CafeType::Cafe2, EatType::Eat, {M::Grape, M::Choco, M::Cream, M::Bread}, 105},
        {T::GrapeTea2, CafeType::Cafe2, EatType::Drink, {M::Grape, M::Water}, 57},
        {T::LemonAde2, CafeType::Cafe2, EatType::Drink, {M::Lemon, M::Ade}, 62},
        {T::LemonTea2, CafeType::Cafe2, EatType::Drink, {M::Lemon, M::Water}, 57},
        {T::OrangeGrapeAde2, CafeType::Cafe2, EatType::Drink, {M::Orange, M::Grape, M::Ade}, 95},
        {T::OrangeLatte2, CafeType::Cafe2, EatType::Drink, {M::Orange, M::Bean, M::Milk}, 75},
        {T::OrangeMuffin2, CafeType::Cafe2, EatType::Eat, {M::Orange, M::Muffine, M::Cream}, 95},
        {T::OrangeCheeseCake2, CafeType::Cafe2, EatType::Eat, {M::Bread, M::Orange, M::Cheese, M::Cream}, 120},
    };
    return rows;
}

TEST_F(MenuMaterialTest, EveryCardListsItsMenusInOrderWithRecipeAndPrice) {
    std::map<CafeType, std::vector<MenuRow>> expected;
    // Splits the list by cafe; appending keeps each cafe's rows in card order.
    for (const MenuRow& r : Cards()) expected[r.cafe].push_back(r);
    int total = 0;
    for (const auto& [cafe, rows] : expected) {
        std::vector<std::shared_ptr<const MenuMeta>> card;
        Menus().ForEach(cafe, [&](const std::shared_ptr<const MenuMeta>& m) { card.push_back(m); });
        // Fatal, because card is indexed by the positions of rows below.
        ASSERT_EQ(card.size(), rows.size()) << Name(cafe);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(std::string(Name(rows[i].type)));
            EXPECT_EQ(card[i]->type, rows[i].type);
            EXPECT_EQ(card[i]->eat, rows[i].eat);
            EXPECT_EQ(card[i]->materials, rows[i].recipe);
            EXPECT_EQ(card[i]->price, rows[i].price);
            // The lookup must give the very record that is on the card, not an equal copy.
            EXPECT_EQ(Menus().Get(rows[i].type), card[i]);
        }
        total += static_cast<int>(card.size());
    }
    // 15 + 14 + 14. The loop only compares the cards with Cards(), so a menu missing from both
    // would otherwise go unnoticed.
    EXPECT_EQ(total, 43);
}

TEST_F(MenuMaterialTest, PriceAddsAMarginByTheMaterialSum) {
    using M = MaterialType;
    struct Row { std::vector<MaterialType> recipe; int32_t price; };
    // The number after each row is the sum of its material prices. The margin grows in steps: 7
    // for sums of 10 and 20, 15 for 25, 17 from 35 to 50, and 20 for 55 and above. Bean and Milk
    // cost 10 + 15 = 25 and sell for 40, while 50 gives 67 and 55 gives 75, so the last step lies
    // between those two.
    const Row rows[] = {
        {{M::Bean}, 17},                                // 10
        {{M::Bean, M::Water}, 27},                      // 20
        {{M::Bean, M::Milk}, 40},                       // 25
        {{M::Bean, M::Bread}, 52},                      // 35
        {{M::Cheese, M::Bread}, 67},                    // 50
        {{M::Cheese, M::Bread, M::Bean}, 80},           // 60
        {{M::Bread, M::Orange, M::Cheese, M::Cream}, 120},  // 100
        {{M::Bean, M::Ice}, 40},                        // 25
        {{M::Bean, M::Milk, M::Ice}, 57},               // 40
        {{M::Choco, M::Bread, M::Cream}, 75},           // 55
    };
    for (const Row& r : rows) EXPECT_EQ(MenuMng::CalMenuPrice(r.recipe), r.price);
}

TEST_F(MenuMaterialTest, ShelvesHoldTheirMaterialsInShelfOrder) {
    struct Row { CafeType cafe; std::size_t count; MaterialType first, last; };
    const Row rows[] = {
        {CafeType::Cafe0, 12, MaterialType::Bean, MaterialType::Strawberry},
        {CafeType::Cafe1, 11, MaterialType::Bean, MaterialType::GreenTea},
        {CafeType::Cafe2, 13, MaterialType::Bean, MaterialType::Lemon},
    };
    for (const Row& r : rows) {
        std::vector<MaterialType> shelf;
        Materials().ForEach(r.cafe, [&](const std::shared_ptr<const MaterialMeta>& m) { shelf.push_back(m->type); });
        // Also protects front and back below, which are undefined on an empty vector.
        ASSERT_EQ(shelf.size(), r.count) << Name(r.cafe);
        EXPECT_EQ(shelf.front(), r.first);
        EXPECT_EQ(shelf.back(), r.last);
    }
    // Orange is first found on the Cafe1 shelf; Lemon only on Cafe2's.
    EXPECT_EQ(Materials().Get(MaterialType::Orange), Materials().Value().at(CafeType::Cafe1)[9]);
    // This price feeds the dearest recipe above: Bread 25, Orange 30, Cheese 25 and Cream 20 make
    // 100, sold for 120.
    EXPECT_EQ(Materials().Get(MaterialType::Orange)->price, 30);
    // Pointer equality again: the lookup returns the shelf's own record, here the last one on the
    // shelf.
    EXPECT_EQ(Materials().Get(MaterialType::Lemon), Materials().Value().at(CafeType::Cafe2).back());
    EXPECT_EQ(Materials().Get(MaterialType::Vanilla)->price, 15);
}

TEST_F(MenuMaterialTest, SecondInitChangesNothing) {
    // Holding this pointer keeps the first record alive, so a rebuilt one could not have the same
    // address and pass by chance.
    const auto americano = Menus().Get(MenuType::Americano0);
    Menus().Init();
    Materials().Init();
    EXPECT_EQ(Menus().Get(MenuType::Americano0), americano);
    // Entries appended by the second Init would show up here even though the lookup above still
    // returned the old record.
    EXPECT_EQ(Menus().Value().at(CafeType::Cafe0).size(), 15u);
    EXPECT_EQ(Menus().Value().at(CafeType::Cafe1).size(), 14u);
    EXPECT_EQ(Menus().Value().at(CafeType::Cafe2).size(), 14u);
    EXPECT_EQ(Materials().Value().at(CafeType::Cafe0).size(), 12u);
    EXPECT_EQ(Materials().Value().at(CafeType::Cafe1).size(), 11u);
    EXPECT_EQ(Materials().Value().at(CafeType::Cafe2).size(), 13u);
}

TEST_F(MenuMaterialTest, MenusFillTheirMaterialsFirst) {
    // Drops what SetUp filled. The managers are fetched again through Singleton afterwards instead
    // of through references taken earlier.
    ResetManagers();
    // MaterialMng is deliberately not filled here. The price of 120 needs the prices of four
    // materials, so it can only come out right if this Init sees to them.
    Singleton<MenuMng>::Instance().Init();
    EXPECT_EQ(Singleton<MenuMng>::Instance().Get(MenuType::OrangeCheeseCake2)->price, 120);
}

TEST_F(MenuMaterialTest, RandomPicksComeFromTheCafesMenusOfThatKind) {
    struct Row { CafeType cafe; EatType eat; std::size_t kinds; };
    const Row rows[] = {
        {CafeType::Cafe0, EatType::Drink, 11}, {CafeType::Cafe0, EatType::Eat, 4},
        {CafeType::Cafe1, EatType::Drink, 10}, {CafeType::Cafe1, EatType::Eat, 4},
        {CafeType::Cafe2, EatType::Drink, 9},  {CafeType::Cafe2, EatType::Eat, 5},
    };
    for (const Row& r : rows) {
        std::set<MenuType> seen;
        // Enough draws to see each kind. If 11 drinks are equally likely, the chance that a given
        // one never appears is (10/11)^400, about 3e-17.
        for (int i = 0; i < 400; ++i) {
            const auto m = r.eat == EatType::Drink ? Menus().RandomDrinkPick(r.cafe) : Menus().RandomEatPick(r.cafe);
            // Fatal, as the pick is dereferenced on the next line.
            ASSERT_TRUE(m);
            EXPECT_EQ(m->eat, r.eat);
            // A draw must hand out the catalogue's own record, not a copy.
            EXPECT_EQ(Menus().Get(m->type), m);
            seen.insert(m->type);
        }
        std::size_t onCard = 0;
        // Turns the question round: the draws had the right kind, and now each menu of that kind
        // on the card must have been drawn.
        Menus().ForEach(r.cafe, [&](const std::shared_ptr<const MenuMeta>& m) {
            if (m->eat == r.eat) {
                ++onCard;
                EXPECT_TRUE(seen.count(m->type)) << Name(m->type) << " never drawn";
            }
        });
        EXPECT_EQ(onCard, r.kinds);
        // Everything of this kind on the card was seen, so an equal count leaves no room for a
        // menu from another cafe.
        EXPECT_EQ(seen.size(), r.kinds);
    }
    // Cafe numbers here run from 0 to 2. A cafe without a card gives a null pointer, not an
    // exception, so a caller has to test the result.
    EXPECT_EQ(Menus().RandomDrinkPick(static_cast<CafeType>(3)), nullptr);
}

}  // namespace
}  // namespace game
