#pragma once
// A scene's main screen that says, in its scene data, what the back key does while it is shown: the
// mode the key goes back to when the town map closes over the screen or in its place. The scene's
// controller carries it; a main object without one gets BackOption::Map.

#include <string>

#include "engine/ComponentData.h"
#include "town/BackOption.h"

namespace game {

// Reads a screen's back-key mode from its scene data's "back" into `back`, which keeps its default
// when the field is absent; an unknown name is reported against the field.
inline void ReadBackOption(const engine::ComponentData& data, BackOption& back) {
    if (!data.Has("back")) return;
    const std::string name = data.String("back", "");
    if (auto mode = Parse<BackOption>(name)) back = *mode;
    else data.Error("back", "unknown back-key mode '" + name + "'");
}

class BackKeyScreen {
public:
    virtual ~BackKeyScreen() = default;
    virtual BackOption ScreenBack() const = 0;
};

}  // namespace game
