#pragma once
// The four part-time jobs and the fixed facts of each: the value a friend needs, the quest it counts,
// its mini-game screen, its sprite and its work panel. Their numbers are stored in the save files.

#include <cstdint>
#include <string_view>

#include "content/EnumNames.h"
#include "content/FriendTypes.h"
#include "content/Status.h"

namespace game {

#define GAME_PARTTIMES(X) X(Babysitter) X(Sandwich) X(Delivery) X(Salon)
GAME_ENUM(Parttime, GAME_PARTTIMES);

struct ParttimeFacts {
    int32_t Status::*needed;  // the value a friend needs at least 20 of
    QuestType quest;          // counted when the job is collected
    std::string_view scene;
    std::string_view sprite;
    std::string_view panelChild;
};

constexpr ParttimeFacts FactsOf(Parttime job) {
    switch (job) {
        case Parttime::Babysitter:
            return {&Status::consider, QuestType::Babysitter, "babysitter_scene", "babysitter", "Babysitter"};
        case Parttime::Sandwich:
            return {&Status::confidence, QuestType::Sandwich, "sandwich_scene", "sandwich", "Sandwich"};
        case Parttime::Delivery:
            return {&Status::courage, QuestType::Delivery, "delivery_scene", "delivery", "Delivery"};
        case Parttime::Salon:
            break;
    }
    return {&Status::curiosity, QuestType::Salon, "salon_scene", "salon", "Salon"};
}

}  // namespace game
