#pragma once
// The berry tree scene's controller: sets the visit board, the friend choice and the star displays up
// when the scene starts, shows the tree's help on the first visit, and ends a visit for a new one.

#include "engine/Component.h"
#include "town/BackKeyScreen.h"
#include "ui/Ref.h"

namespace ui {
class StarShow;
}

namespace tree {

class TreeBoard;
class TreeFriendSelect;
class TreeMenuSelect;

class TreeMng : public engine::ComponentOf<TreeMng>, public game::BackKeyScreen {
public:
    // "back": what the back key does over the tree once the map closes.
    game::BackOption back = game::BackOption::MapWithAction;
    // From scene data, each by default where the tree scene has it.
    ui::Ref<TreeBoard> treeBoard;              // "treeBoard": "Board"
    ui::Ref<TreeFriendSelect> treeFrdSelect;   // "treeFrdSelect": "Board/FriendSelect"
    ui::Ref<TreeMenuSelect> treeMenuSelect;    // "treeMenuSelect": "Board/MenuBoard"
    engine::ObjectId tuto;                     // "tuto": the first visit's help, "Tuto"
    ui::Ref<ui::StarShow> starShow1;           // "starShow1": "Board/StarShow"
    ui::Ref<ui::StarShow> starShow2;           // "starShow2": none in this layout

    game::BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
    void Start() override;

    // Ends the visit and opens the friend choice again, filled anew.
    void Close();
};

}  // namespace tree
