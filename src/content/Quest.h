#pragma once
// One quest of a friend's story: a job or a tree visit to be done a number of times.

#include <cstdint>

#include "content/FriendTypes.h"

namespace game {

struct Quest {
    QuestType type = QuestType::Salon;
    int32_t times = 0;
    int32_t done = 0;

    Quest() = default;
    // A new quest always starts with nothing done; the third number is not used.
    Quest(QuestType type, int32_t times, int32_t /*done*/ = 0) : type(type), times(times), done(0) {}

    bool operator==(const Quest&) const = default;
};

}  // namespace game
