#pragma once
// The babysitter game's screen: records the visit and starts the game; the back key pauses it.

#include "engine/Component.h"
#include "town/BackKeyScreen.h"
#include "ui/Ref.h"

namespace parttime {

class BabysitterBoard;

class BabysitterMng : public engine::ComponentOf<BabysitterMng>, public game::BackKeyScreen {
public:
    game::BackOption back = game::BackOption::OnlyAction;  // "back"
    ui::Ref<BabysitterBoard> babysitter;                  // "babysitter": "Board"

    game::BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
    void Awake() override;
    void Start() override;
    void Init();
};

}  // namespace parttime
