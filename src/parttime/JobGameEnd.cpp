/*
 * Passes a finished game's result to the end panel, and reports an error without paying if the
 * panel is missing.
 */
#include "parttime/JobGameEnd.h"

#include "cafe/GameState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "parttime/GameDone.h"

namespace parttime {

void JobGameEnd::Show(engine::ObjectId gameDone, const JobGameResult& result, const std::string& korean,
                      const std::string& english) {
    engine::GameObject* panel = gameDone.Get();
    GameDone* done = panel ? panel->GetComponent<GameDone>() : nullptr;
    if (!done) {
        engine::Log::Error(std::string(game::Name(result.job)) + " game: no end panel \"GameDone\" in the scene");
        return;
    }
    // The reason is optional: with an empty Korean text the panel's own is left alone, whatever
    // the English one holds.
    if (!result.success && !korean.empty())
        if (engine::GameObject* reason = done->failReason.Get()) {
            if (auto* text = reason->GetComponent<engine::Text>()) text->SetText(cafe::GameState::English() ? english : korean);
            reason->SetActive(true);
        }
    // Comes last, and for a lost game GameDone::Load does not touch the reason just set.
    done->Load(result.job, result.success, result.itemCnt, result.berry);
}

}  // namespace parttime
