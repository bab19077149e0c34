#pragma once
// One step of the find screen's first-play tutorial that a touch moves on: step 0 leads to step 1,
// step 2 to step 3, and step 4 simply goes away. The other steps are hints that take no touch.

#include "engine/Component.h"

namespace find {

class FindTutorial : public engine::ComponentOf<FindTutorial> {
public:
    int process = 0;

    bool OnClick(engine::GameObject& hit) override;
    bool TakesHits() const override { return true; }
    void Configure(const engine::ComponentData& data) override;
};

}  // namespace find
