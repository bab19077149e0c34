/*
 * Closes a mini-game: Load shows the panel, writes the friend's note, has the result board pay,
 * and then takes over the back key. The payment comes from DoneBoard::Load, so calling Load here
 * is what pays the player.
 */
#include "parttime/GameDone.h"

#include "cafe/GameState.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "parttime/DoneBoard.h"
#include "town/InputController.h"
#include "ui/SceneField.h"

namespace parttime {

void GameDone::Configure(const engine::ComponentData& data) {
    memo = ui::IdField(data, "memo", "Memo/Text");
    doneBoard = ui::RefField<DoneBoard>(data, "doneBoard", "Done");
    failReason = ui::IdField(data, "failReason", "FailReason");
}

void GameDone::RemapObjects(const std::function<engine::ObjectId(engine::ObjectId)>& copyOf) {
    memo = copyOf(memo);
    doneBoard = ui::Ref<DoneBoard>(copyOf(doneBoard.Id()));
    failReason = copyOf(failReason);
}

void GameDone::Load(game::Parttime parttime, bool success, int itemCnt, int berry) {
    Object().SetActive(true);
    const bool english = cafe::GameState::English();
    std::string note;
    if (success) {
        note = english ? "Thanks! Everything went great thanks to you! :>" : "덕분에 일을 성공적으로 마무리했어요! 고마워요 :>";
        if (engine::GameObject* reason = failReason.Get()) reason->SetActive(false);
    } else {
        note = english ? "It's okay, you'll do better next time! :>" : "실수해도 괜찮아요! 다음에는 더\n멋지게 해낼거예요 :>";
    }
    if (engine::GameObject* o = memo.Get())
        if (auto* text = o->GetComponent<engine::Text>()) text->SetText(note);
    // A lost game is passed on as well, with whatever items and berries it still earned.
    if (DoneBoard* board = doneBoard.Get()) board->Load(parttime, itemCnt, berry);
    CloseOnBack();
}

void GameDone::CloseOnBack() {
    engine::World* world = engine::World::Current();
    game::InputController* in = world ? world->FindFirst<game::InputController>(true) : nullptr;
    if (!in) return;
    // The game is over: its pause has nothing left to hold, and the key takes the player on as the
    // result board's OK does.
    in->action = [board = doneBoard] {
        if (DoneBoard* b = board.Get()) b->Close();
    };
    in->back = game::BackOption::OnlyAction;
}

}  // namespace parttime
