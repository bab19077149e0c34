#pragma once
// The villa's part of the first-play tutorial: a few steps over the villa, one per child; the third
// waits for its map button. Starting it ends the first-play tutorial.

#include <vector>

#include "engine/Component.h"

namespace villa {

class VillaTutorial : public engine::ComponentOf<VillaTutorial> {
public:
    static constexpr int lastStep = 4;  // reaching it hides the tutorial
    static constexpr int mapStep = 2;   // the step that waits for ToMap
    static constexpr double touchGuard = 0.7;

    std::vector<engine::ObjectId> tutos;
    int process = 0;
    bool canNext = false;

    void StartTutorial();
    void Tutorial();
    // A touch anywhere on a step moves on, once the step has been shown for a moment; not on the map step.
    bool OnClick(engine::GameObject& hit) override;
    bool TakesHits() const override { return true; }
    // The map step's button.
    void ToMap();

private:
    void ShowStep(int step, bool shown);
    engine::Routine AllowNext();
};

}  // namespace villa
