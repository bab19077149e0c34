#pragma once
// A friend's values (curiosity, courage, consideration, confidence, happiness, friendship), or the amounts
// an item adds to them.

#include <cstdint>

namespace game {

struct Status {
    int32_t curiosity = 1;
    int32_t courage = 1;
    int32_t consider = 1;
    int32_t confidence = 1;
    int32_t happiness = 85;
    float friendship = 0;

    Status() = default;
    explicit Status(int32_t curiosity, int32_t courage = 1, int32_t consider = 1, int32_t confidence = 1,
           int32_t happiness = 85, float friendship = 0)
        : curiosity(curiosity), courage(courage), consider(consider), confidence(confidence),
          happiness(happiness), friendship(friendship) {}

    // Adds each value of `status` to this one, holding each at 100 at most (there is no lower bound).
    Status& Add(const Status& status);

    bool operator==(const Status&) const = default;
};

}  // namespace game
