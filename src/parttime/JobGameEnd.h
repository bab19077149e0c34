#pragma once
// The result a job's mini-game ends with, and where it goes: the scene's end panel, which thanks the
// player and opens the result board that pays it.

#include <string>

#include "content/Parttime.h"
#include "engine/ObjectId.h"

namespace parttime {

struct JobGameResult {
    game::Parttime job = game::Parttime::Babysitter;
    bool success = false;
    int itemCnt = 0;
    int berry = 0;
    bool operator==(const JobGameResult&) const = default;
};

class JobGameEnd {
public:
    // Hands the result to the end panel (a GameDone) on `gameDone`; called once, when the game ends.
    // A lost game first says why on the panel, in the player's language.
    static void Show(engine::ObjectId gameDone, const JobGameResult& result, const std::string& korean = "",
                     const std::string& english = "");
};

}  // namespace parttime
