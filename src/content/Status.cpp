#include "content/Status.h"

#include <algorithm>

namespace game {

Status& Status::Add(const Status& status) {
    curiosity = std::min(curiosity + status.curiosity, 100);
    courage = std::min(courage + status.courage, 100);
    consider = std::min(consider + status.consider, 100);
    confidence = std::min(confidence + status.confidence, 100);
    happiness = std::min(happiness + status.happiness, 100);
    friendship = std::min(friendship + status.friendship, 100.0f);
    return *this;
}

}  // namespace game
