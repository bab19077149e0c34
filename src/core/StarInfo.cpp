/*
 * Tracks progress through the star levels. AddDone counts a friend and, when the goal is met,
 * UpgradeLevel has StarSet copy the next template over this record. The changes end by asking
 * StoreMng to save.
 */
#include "core/StarInfo.h"

#include <algorithm>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "content/CappedSum.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"

namespace game {

// BuildLevels must use the other constructor: this one calls StarMng::Template, which would
// re-enter the initialisation of its static table.
StarInfo::StarInfo() {
    const StarInfo& first = StarMng::Template(StarType::Star0);
    type = first.type;
    limit = first.limit;
    chars = first.chars;
    condition = first.condition;
    done = first.done;
}

StarInfo::StarInfo(StarType type, int32_t limit, std::vector<FriendType> chars, int32_t condition, int32_t done)
    : type(type), limit(limit), chars(std::move(chars)), condition(condition), done(done) {}

FriendType StarInfo::CharAt(int32_t idx) const {
    if (idx < 0 || idx >= CharCnt())
        throw RecordError("no friend " + std::to_string(idx) + " at " + std::string(Name(type)));
    return chars[static_cast<std::size_t>(idx)];
}

void StarInfo::ForEach(const std::function<void(FriendType)>& action) const {
    // Walks a copy, so an action that replaces chars, for instance through StarSet, does not
    // invalidate the loop.
    for (FriendType f : std::vector<FriendType>(chars)) action(f);
}

std::string StarInfo::StatusText() const {
    // Star6 has condition 31, which is shown as 30.
    return std::to_string(done) + "/" + std::to_string(std::min(condition, 30));
}

void StarInfo::StarSet(const StarInfo& star) {
    const StarInfo from = star;  // `star` may be this record itself
    type = from.type;
    limit = from.limit;
    chars = from.chars;
    condition = from.condition;
    done = from.done;
    Singleton<StoreMng>::Instance().Save();
}

void StarInfo::UpgradeLevel() {
    const int32_t next = static_cast<int32_t>(type) + 1;
    if (!IsDefined<StarType>(next)) return;
    // StarSet overwrites done with the template's 0, so the count is put back and saved again.
    const int32_t kept = done;
    StarSet(StarMng::Template(static_cast<StarType>(next)));
    done = kept;
    Singleton<StoreMng>::Instance().Save();
}

bool StarInfo::AddDone() {
    done = CappedSum(done, 1, "star level done count");
    bool up = false;
    // At Star0 the third friend meets condition 3: the record becomes Star1 with done still 3 and
    // the next goal 6.
    if (done == condition && type < StarType::Star6) {
        UpgradeLevel();
        up = true;
    }
    Singleton<StoreMng>::Instance().Save();
    return up;
}

}  // namespace game
