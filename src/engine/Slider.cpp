/*
 * Shows a share by moving the right anchor of a child: 0.25 spans the left quarter, and the zero
 * width delta adds nothing to it.
 */
#include "engine/Slider.h"

#include <algorithm>

#include "engine/ComponentData.h"
#include "engine/GameObject.h"

namespace engine {

void Slider::SetValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    if (GameObject* fill = Object().Find("Fill")) {
        fill->SetAnchors({0, fill->AnchorMin().y}, {value, fill->AnchorMax().y});
        fill->SetSize({0, fill->SizeDelta().y});
    }
}

// Stored unclamped; SetValue limits it when Awake runs.
void Slider::Configure(const ComponentData& data) { value = data.Float("value", value); }

}  // namespace engine
