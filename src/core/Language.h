#pragma once
// The language of the game's texts. The settings record stores it as this number (0, 1, 2).

#include <cstdint>

#include "content/EnumNames.h"

namespace game {

#define GAME_LANGUAGES(X) X(Unset) X(Korean) X(English)
GAME_ENUM(Language, GAME_LANGUAGES);

}  // namespace game
