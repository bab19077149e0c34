#pragma once
// What the back key does in the current state of a scene. Stored as a 32-bit number.

#include <cstdint>

#include "content/EnumNames.h"

namespace game {

#define GAME_BACK_OPTIONS(X) X(MapWithout) X(Map) X(Option) X(MapWithAction) X(OnlyAction)
GAME_ENUM(BackOption, GAME_BACK_OPTIONS);

}  // namespace game
