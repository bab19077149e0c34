#pragma once
// Tells the player, once for each, about save files the game found but could not read (their records
// run from first-start values this time and the files are left as they are, never written over) and
// about saves that could not be written.

#include <cstddef>

namespace engine {
class Backend;
}

namespace app {

class SaveNotice {
public:
    // Shows the files met since the last call; call once a frame.
    void Check(engine::Backend& backend);

private:
    std::size_t shown = 0;
    std::size_t shownWrites = 0;
};

}  // namespace app
