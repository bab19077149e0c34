#pragma once
// A sample routine for engine demo scenes: Begin() counts the object's text down a second at a time.

#include "engine/Component.h"

namespace app {

class SampleCountdown : public engine::ComponentOf<SampleCountdown> {
public:
    int from = 3;
    void Begin();
    // Loads the named scene at the end of the frame.
    void LoadScene(const std::string& name);
    void Configure(const engine::ComponentData& data) override;

private:
    engine::Routine Count();
    engine::RoutineHandle running;
};

}  // namespace app
