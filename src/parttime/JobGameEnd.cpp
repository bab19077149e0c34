#include "parttime/JobGameEnd.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace parttime {

void JobGameEnd::Show(engine::ObjectId gameDone, const JobGameResult& result) {
    engine::GameObject* panel = gameDone.Get();
    if (!panel) {
        engine::Log::Error(std::string(game::Name(result.job)) + " game: no end panel \"GameDone\" in the scene");
        return;
    }
    engine::Log::Info(std::string(game::Name(result.job)) + " game ended: " + (result.success ? "success" : "failure") +
                      ", " + std::to_string(result.itemCnt) + " items, " + std::to_string(result.berry) + " berries");
}

}  // namespace parttime
