#pragma once
// The enumerations of the town's friends, their quests and the player's star levels.
// Their numbers are stored in the save files and never change.

#include <cstdint>

#include "content/EnumNames.h"

namespace game {

#define GAME_FRIEND_TYPES(X) \
    X(Bear) X(Cat) X(Cat2) X(Cat3) X(Cat4) X(Deer) X(Desertfox) X(Dog) \
    X(Dog2) X(Dog3) X(Dog4) X(Dog5) X(Dog6) X(Fox) X(Giraffe) X(Goat) \
    X(Guinea) X(Kangaroo) X(Lesser) X(Lion) X(Meerkats) X(Mouse) X(Panda) X(Quark) \
    X(Rabbit) X(Rabbit2) X(Raccoon) X(Sheep) X(Sheep2) X(Squirrel)
GAME_ENUM(FriendType, GAME_FRIEND_TYPES);

#define GAME_QUEST_TYPES(X) X(Salon) X(Babysitter) X(Delivery) X(Sandwich) X(Tree) X(Meet)
GAME_ENUM(QuestType, GAME_QUEST_TYPES);

#define GAME_STAR_TYPES(X) X(Star0) X(Star1) X(Star2) X(Star3) X(Star4) X(Star5) X(Star6)
GAME_ENUM(StarType, GAME_STAR_TYPES);

static_assert(EnumCount<FriendType>() == 30 && static_cast<int>(FriendType::Squirrel) == 29);

}  // namespace game
