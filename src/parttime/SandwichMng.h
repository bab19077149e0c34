#pragma once
// The sandwich scene's controller: records the visit and starts the game when the scene is created.

#include "engine/Component.h"
#include "town/BackKeyScreen.h"

namespace parttime {

class SandwichBoard;

class SandwichMng : public engine::ComponentOf<SandwichMng>, public game::BackKeyScreen {
public:
    engine::ObjectId sandwich;  // "sandwich": the game's board, by default the first below this object
    // "back": what the back key does when the map closes over the game: it pauses.
    game::BackOption back = game::BackOption::OnlyAction;

    game::BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
    // The records and catalogues are ready before the scene's labels read their texts.
    void Awake() override;
    void Start() override { Init(); }
    void Init();
};

}  // namespace parttime
