#pragma once
// A window onto its children: nothing below it is drawn outside its rectangle. A layer that things
// walk out of (the cafe's stairwell) uses it so that they vanish at its edge instead of crossing what
// the screen shows beyond it.

#include "engine/Component.h"

namespace engine {

class ClipRect : public ComponentOf<ClipRect> {
public:
    bool ClipsChildren() const override { return true; }
};

}  // namespace engine
