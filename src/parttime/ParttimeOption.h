#pragma once
// The part-time screen's four job buttons: a free job opens the friend choice, a friend away opens
// the work board, and a friend back from work opens the result board.

#include "content/Parttime.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace parttime {

class CharChoiceBoard;
class DoneBoard;
class WorkBoard;

class ParttimeOption : public engine::ComponentOf<ParttimeOption> {
public:
    static constexpr int aloneItems = 1;   // what a job done alone pays: one item
    static constexpr int aloneBerry = 20;  // and 20 berries, before the bonus

    ui::Ref<CharChoiceBoard> charChoice;  // child "CharChoice"
    ui::Ref<WorkBoard> work;              // child "Work"
    ui::Ref<DoneBoard> done;              // child "Done"

    void Init();
    void LoadBabysitter() { LoadJob(game::Parttime::Babysitter); }
    void LoadSandwich() { LoadJob(game::Parttime::Sandwich); }
    void LoadDelivery() { LoadJob(game::Parttime::Delivery); }
    void LoadSalon() { LoadJob(game::Parttime::Salon); }
    void LoadJob(game::Parttime job);
    // Closes every board of the screen and hides the panel.
    void Close();
};

}  // namespace parttime
