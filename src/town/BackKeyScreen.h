#pragma once
// A scene's main screen that says, in its scene data, what the back key does while it is shown: the
// mode the key goes back to when the town map closes over the screen or in its place. The scene's
// controller carries it; a main object without one gets BackOption::Map.

#include "town/BackOption.h"

namespace game {

class BackKeyScreen {
public:
    virtual ~BackKeyScreen() = default;
    virtual BackOption ScreenBack() const = 0;
};

}  // namespace game
