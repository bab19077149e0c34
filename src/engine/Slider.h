#pragma once
// A display-only bar: its child "Fill" covers the given share (0 to 1) of the width.

#include "engine/Component.h"

namespace engine {

class Slider : public ComponentOf<Slider> {
public:
    float Value() const { return value; }
    // Clamped to 0..1.
    void SetValue(float v);
    void Awake() override { SetValue(value); }
    void Configure(const ComponentData& data) override;

private:
    float value = 0;
};

}  // namespace engine
