#pragma once
// The enumerations of the cafe economy: cafes, what a menu is, the kitchen's materials and the menus.
// Their numbers are stored in the save files and never change.

#include <cstdint>

#include "content/EnumNames.h"

namespace game {

#define GAME_CAFE_TYPES(X) X(Cafe0) X(Cafe1) X(Cafe2)
GAME_ENUM(CafeType, GAME_CAFE_TYPES);

#define GAME_EAT_TYPES(X) X(Drink) X(Eat)
GAME_ENUM(EatType, GAME_EAT_TYPES);

#define GAME_MATERIAL_TYPES(X) \
    X(Bean) X(Water) X(Ice) X(Milk) X(Choco) X(IceCream) X(Vanilla) X(SweetPotato) X(Cream) \
    X(Bread) X(Cheese) X(Strawberry) X(GreenTea) X(Orange) X(Muffine) X(Grape) X(Ade) X(Lemon)
GAME_ENUM(MaterialType, GAME_MATERIAL_TYPES);

// Numbered in the order of the menu cards, except that OrangeCheeseCake2 (41) is listed after
// OrangeMuffin2 (42) on the Cafe2 card.
#define GAME_MENU_TYPES(X) \
    X(IcedAmericano0) X(Americano0) X(Espresso0) X(Affogato0) X(IcedCafeMocha0) X(CafeMocha0) \
    X(IcedVanilla0) X(Vanilla0) X(CafeLatte0) X(IcedCafeLatte0) X(SweetPotatoLatte0) X(ChocoCake0) \
    X(StrawberryCake0) X(CheeseCake0) X(NormalCake0) X(Americano1) X(CafeLatte1) X(ChocoCake1) \
    X(ChocoFrappe1) X(CoffeeFloat1) X(GreenTea1) X(GreenTeaFrappe1) X(MochaFrappe1) X(OrangeCake1) \
    X(OrangeJuice1) X(OrangeTea1) X(StrawberryCake1) X(StrawberryLatte1) X(Tiramisu1) X(Americano2) \
    X(CafeLatte2) X(CheeseMuffine2) X(ChocoMuffin2) X(ChocoShake2) X(CoffeeShake2) X(GrapeChocoCake2) \
    X(GrapeTea2) X(LemonAde2) X(LemonTea2) X(OrangeGrapeAde2) X(OrangeLatte2) X(OrangeCheeseCake2) \
    X(OrangeMuffin2)
GAME_ENUM(MenuType, GAME_MENU_TYPES);

static_assert(EnumCount<MaterialType>() == 18);
static_assert(EnumCount<MenuType>() == 43 && static_cast<int>(MenuType::OrangeCheeseCake2) == 41);

}  // namespace game
