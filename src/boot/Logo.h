#pragma once
// The boot screen: brings the game up when it is created, shows the touch-to-start image once
// ready, and opens the cafe on the first touch after that.

#include "engine/Component.h"

namespace game {

class Logo : public engine::ComponentOf<Logo> {
public:
    engine::ObjectId touchImg;
    engine::ObjectId loadingImg;
    engine::ObjectId engLogo;
    bool loadDone = false;

    void Awake() override;
    void Start() override;
    bool TakesHits() const override { return true; }
    bool OnClick(engine::GameObject& hit) override;
    // Loads the cafe, once the start steps have run.
    void ToCafe();
    void Configure(const engine::ComponentData& data) override;
};

}  // namespace game
