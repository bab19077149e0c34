#pragma once
// The place on a tutorial page that the player is asked to touch: each time its page shows, it lies
// exactly over the button it points at ("target", a path from the roots of the scene), so the touch
// lands where that button is drawn, while the rest of the page keeps the screen covered.

#include <string>

#include "engine/Component.h"

namespace cafe {

class TutorialSpot : public engine::ComponentOf<TutorialSpot> {
public:
    std::string target;

    void OnEnable() override { Place(); }
    // Covers the target's rectangle; nothing when the target is not there (logged once per showing).
    void Place();
    void Configure(const engine::ComponentData& data) override;
};

}  // namespace cafe
