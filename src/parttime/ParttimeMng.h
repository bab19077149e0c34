#pragma once
// The part-time screen's controller: sets up the job buttons, the work board, the tickets and the
// star displays when the screen opens, and closes every board before the back key opens the map.

#include <vector>

#include "engine/Component.h"
#include "town/BackKeyScreen.h"
#include "ui/Ref.h"

namespace game {
class InputController;
}
namespace services {
class TicketGenerator;
}
namespace ui {
class StarShow;
}

namespace parttime {

class CharChoiceBoard;
class ParttimeOption;
class WorkBoard;

class ParttimeMng : public engine::ComponentOf<ParttimeMng>, public game::BackKeyScreen {
public:
    // "back": the back key closes the boards, then opens the map in the screen's place.
    game::BackOption back = game::BackOption::MapWithAction;
    // From scene data, each by default where the part-time screen has it.
    ui::Ref<ParttimeOption> parttime;          // "parttime": "Option"
    ui::Ref<CharChoiceBoard> charChoice;       // "charChoice": "Option/CharChoice"
    ui::Ref<WorkBoard> work;                   // "work": "Option/Work"
    ui::Ref<services::TicketGenerator> ticket;  // "ticket": "Option/Ticket"
    std::vector<ui::Ref<ui::StarShow>> starShows;  // "starShows": "Option/StarShow"
    ui::Ref<game::InputController> input;      // "input": the scene's back-key handler, else the scene's

    game::BackOption ScreenBack() const override { return back; }
    void Configure(const engine::ComponentData& data) override;
    void Awake() override;
    void Start() override;
    // Back from the town map: the job buttons the back key closed are shown again.
    void OnEnable() override;
    void Init();
    // The back key's action.
    void Close();

private:
    bool started = false;
};

}  // namespace parttime
