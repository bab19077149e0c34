#pragma once
// Which jobs' mini-games are in the game: going along to a job is offered only when its game is.
// A job whose game is not here yet can still be sent alone. Turn a job on here when its game lands.

#include "content/Parttime.h"

namespace parttime {

constexpr bool HasMiniGame(game::Parttime job) {
    switch (job) {
        case game::Parttime::Babysitter: return true;
        case game::Parttime::Sandwich: return false;
        case game::Parttime::Delivery: return false;
        case game::Parttime::Salon: return false;
    }
    return false;
}

}  // namespace parttime
