#pragma once
// A star level: how many friends it admits and which, and how many completed friends lead to the next.
// The store holds the player's own; the star catalogue holds the seven levels as templates.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/VersionSave.h"
#include "content/FriendTypes.h"

namespace game {

struct StarInfo : VersionSave {
    StarType type = StarType::Star0;
    int32_t limit = 0;
    std::vector<FriendType> chars;
    int32_t condition = 0;
    int32_t done = 0;  // friends completed so far

    // A copy of level 0.
    StarInfo();
    StarInfo(StarType type, int32_t limit, std::vector<FriendType> chars, int32_t condition, int32_t done = 0);

    StarType Level() const { return type; }
    int32_t CharCnt() const { return static_cast<int32_t>(chars.size()); }
    // Throws for a position outside the level's friends.
    FriendType CharAt(int32_t idx) const;
    void ForEach(const std::function<void(FriendType)>& action) const;
    // "done/goal", the goal being condition but at most 30 (e.g. "11/14", "30/30").
    std::string StatusText() const;

    // The changes below write the store file.
    // Takes type, limit, friends, condition and done of `star`.
    void StarSet(const StarInfo& star);
    // Moves to the next level, keeping done. Does nothing at the last level.
    void UpgradeLevel();
    // Counts one more completed friend; true when that reaches the next level.
    bool AddDone();

    bool operator==(const StarInfo&) const = default;
};

}  // namespace game
