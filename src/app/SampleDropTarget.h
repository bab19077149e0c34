#pragma once
// A sample trigger area for engine demo scenes: its "Label" child names what was dropped on it.

#include "engine/Component.h"

namespace app {

class SampleDropTarget : public engine::ComponentOf<SampleDropTarget> {
public:
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;
};

}  // namespace app
