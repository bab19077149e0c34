#pragma once
// The end panel of every part-time mini-game: the friend's thank-you, or a never-mind note, over
// the result board that pays what the game earned.

#include "content/Parttime.h"
#include "engine/Component.h"
#include "ui/Ref.h"

namespace parttime {

class DoneBoard;

class GameDone : public engine::ComponentOf<GameDone> {
public:
    // From scene data, each by default where the end panel's template has it.
    engine::ObjectId memo;         // "memo": the note's text, "Memo/Text"
    ui::Ref<DoneBoard> doneBoard;  // "doneBoard": the result board, "Done"
    engine::ObjectId failReason;   // "failReason": why the game was lost, shown by the game, "FailReason"

    // Called once by a mini-game when it ends: shows the panel and pays `berry` (plus the friend's
    // bonus) and `itemCnt` items for `parttime`. A lost game leaves `failReason` as the game set it.
    // From then on the back key closes the result board as its OK button does.
    void Load(game::Parttime parttime, bool success, int itemCnt, int berry);

    void Configure(const engine::ComponentData& data) override;
    void RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) override;

private:
    void CloseOnBack();
};

}  // namespace parttime
