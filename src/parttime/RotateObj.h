#pragma once
// A wobble for a scene object: each Rotate tilts it 15 degrees to the other side.

#include "engine/Component.h"

namespace parttime {

class RotateObj : public engine::ComponentOf<RotateObj> {
public:
    static constexpr float kTilt = 15;
    void Rotate();
};

}  // namespace parttime
