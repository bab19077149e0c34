/*
 * Adds one set of values to another field by field and cuts each result to 100, so 95 plus 10
 * gives 100. The whole numbers go through CappedSum, while friendship, a float, is added directly.
 */
#include "content/Status.h"

#include <algorithm>

#include "content/CappedSum.h"

namespace game {

Status& Status::Add(const Status& status) {
    curiosity = std::min(CappedSum(curiosity, status.curiosity, "curiosity"), 100);
    courage = std::min(CappedSum(courage, status.courage, "courage"), 100);
    consider = std::min(CappedSum(consider, status.consider, "consider"), 100);
    confidence = std::min(CappedSum(confidence, status.confidence, "confidence"), 100);
    happiness = std::min(CappedSum(happiness, status.happiness, "happiness"), 100);
    friendship = std::min(friendship + status.friendship, 100.0f);
    return *this;
}

}  // namespace game
