/*
 * Completes a drop that Drag began. Drag reads isTrigger on release and sets done and initPos; the
 * next OnTriggerStay then acts on them once.
 */
#include "parttime/Giving.h"

#include <cctype>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "parttime/BabysitterBoard.h"

namespace parttime {
namespace {

// The number a name begins with, or -1.
int Leading(const std::string& name) {
    // Only the first character counts: "2_x" gives 2, "12" gives 1.
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) ? name[0] - '0' : -1;
}

}  // namespace

void Giving::OnTriggerStay(engine::GameObject& other) {
    isTrigger = true;
    if (!done) return;
    // Cleared first, so one release is handled by a single area even if the thing touches several.
    done = false;
    if (other.Tag() == "col") {
        engine::GameObject* shelf = Object().Parent();
        engine::GameObject* holder = shelf ? shelf->Parent() : nullptr;
        auto* board = holder ? holder->GetComponent<BabysitterBoard>() : nullptr;
        const int babyIdx = Leading(other.Name());
        const int stuffIdx = Leading(Object().Name());
        if (!board || babyIdx < 0 || stuffIdx < 0)
            engine::Log::Error("babysitter_scene: '" + Object().Path() + "' dropped on '" + other.Path() +
                               "' reaches no baby (names must begin with their numbers, under the board)");
        else
            board->Give(babyIdx, stuffIdx);
    }
    // The thing returns to its place even when the area is no baby's.
    Object().SetWorldPosition(initPos);
    isTrigger = false;
}

}  // namespace parttime
