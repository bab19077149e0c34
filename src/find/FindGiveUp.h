#pragma once
// The give-up button of the rope game: the next game is allowed 30 minutes from now, a new cost is
// drawn, and the given-up notice shows over the game.

#include "engine/Component.h"

namespace find {

class FindGiveUp : public engine::ComponentOf<FindGiveUp> {
public:
    void GiveUp();
};

}  // namespace find
