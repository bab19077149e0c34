#pragma once
// The enumerations of items: what an item does and which item it is.
// Their numbers are stored in the save files and never change.

#include <cstdint>

#include "content/EnumNames.h"

namespace game {

// `friend_` is the value named "friend": a friend item, which calls its friend.
enum class ItemOption : int32_t { friend_ = 0, stat = 1, pay = 2 };
template <>
struct EnumNames<ItemOption> {
    static constexpr std::array names{"friend", "stat", "pay"};
};

// The 30 friend items, numbered as the friends; the quest item (30); then five stat items per friend,
// in friend order, named after the friend in lower case, its digit (0 when none) and the item's number.
#define GAME_ITEM_TYPES(X) \
    X(Bear) X(Cat) X(Cat2) X(Cat3) X(Cat4) X(Deer) X(Desertfox) X(Dog) \
    X(Dog2) X(Dog3) X(Dog4) X(Dog5) X(Dog6) X(Fox) X(Giraffe) X(Goat) \
    X(Guinea) X(Kangaroo) X(Lesser) X(Lion) X(Meerkats) X(Mouse) X(Panda) X(Quark) \
    X(Rabbit) X(Rabbit2) X(Raccoon) X(Sheep) X(Sheep2) X(Squirrel) X(quest) X(bear00) \
    X(bear01) X(bear02) X(bear03) X(bear04) X(cat00) X(cat01) X(cat02) X(cat03) \
    X(cat04) X(cat20) X(cat21) X(cat22) X(cat23) X(cat24) X(cat30) X(cat31) \
    X(cat32) X(cat33) X(cat34) X(cat40) X(cat41) X(cat42) X(cat43) X(cat44) \
    X(deer00) X(deer01) X(deer02) X(deer03) X(deer04) X(desertfox00) X(desertfox01) X(desertfox02) \
    X(desertfox03) X(desertfox04) X(dog00) X(dog01) X(dog02) X(dog03) X(dog04) X(dog20) \
    X(dog21) X(dog22) X(dog23) X(dog24) X(dog30) X(dog31) X(dog32) X(dog33) \
    X(dog34) X(dog40) X(dog41) X(dog42) X(dog43) X(dog44) X(dog50) X(dog51) \
    X(dog52) X(dog53) X(dog54) X(dog60) X(dog61) X(dog62) X(dog63) X(dog64) \
    X(fox00) X(fox01) X(fox02) X(fox03) X(fox04) X(giraffe00) X(giraffe01) X(giraffe02) \
    X(giraffe03) X(giraffe04) X(goat00) X(goat01) X(goat02) X(goat03) X(goat04) X(guinea00) \
    X(guinea01) X(guinea02) X(guinea03) X(guinea04) X(kangaroo00) X(kangaroo01) X(kangaroo02) X(kangaroo03) \
    X(kangaroo04) X(lesser00) X(lesser01) X(lesser02) X(lesser03) X(lesser04) X(lion00) X(lion01) \
    X(lion02) X(lion03) X(lion04) X(meerkats00) X(meerkats01) X(meerkats02) X(meerkats03) X(meerkats04) \
    X(mouse00) X(mouse01) X(mouse02) X(mouse03) X(mouse04) X(panda00) X(panda01) X(panda02) \
    X(panda03) X(panda04) X(quark00) X(quark01) X(quark02) X(quark03) X(quark04) X(rabbit00) \
    X(rabbit01) X(rabbit02) X(rabbit03) X(rabbit04) X(rabbit20) X(rabbit21) X(rabbit22) X(rabbit23) \
    X(rabbit24) X(raccoon00) X(raccoon01) X(raccoon02) X(raccoon03) X(raccoon04) X(sheep00) X(sheep01) \
    X(sheep02) X(sheep03) X(sheep04) X(sheep20) X(sheep21) X(sheep22) X(sheep23) X(sheep24) \
    X(squirrel00) X(squirrel01) X(squirrel02) X(squirrel03) X(squirrel04)
GAME_ENUM(ItemType, GAME_ITEM_TYPES);

static_assert(EnumCount<ItemType>() == 181);
static_assert(static_cast<int>(ItemType::quest) == 30 && static_cast<int>(ItemType::bear00) == 31);

}  // namespace game
