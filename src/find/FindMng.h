#pragma once
// The find scene's controller: sets the lake up when the screen opens, in the first-play tutorial or
// not, and tells the map what the back key does over it.

#include "engine/Component.h"
#include "town/BackKeyScreen.h"
#include "ui/Ref.h"

namespace find {

class FindConChk;
class ItemUse;

class FindMng : public engine::ComponentOf<FindMng>, public game::BackKeyScreen {
public:
    game::BackOption back = game::BackOption::MapWithout;
    bool isTutorial = false;

    game::BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
    void Awake() override;
    void Start() override;
};

}  // namespace find
