#pragma once
// The player's star level as a picture; a display with an "Info" child also shows the friends met
// against the level's limit and the progress to the next level, toggled by a touch on the star.

#include <string>

#include "engine/Component.h"

namespace ui {

class StarShow : public engine::ComponentOf<StarShow> {
public:
    static inline const std::string path = "img/star/";

    void Init();
    // Only on a display whose one child is "Info".
    void ShowStatus();
    void ShowInfo();

    void Awake() override { Init(); }
};

}  // namespace ui
