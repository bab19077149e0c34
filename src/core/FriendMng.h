#pragma once
// The catalogue of the thirty friends, with their English names.

#include <memory>
#include <string>
#include <vector>

#include "core/Friend.h"

namespace game {

class FriendMng {
public:
    void Init();
    // The entries are the very friends the roster holds once met, so their progress shows here too.
    const std::vector<std::shared_ptr<Friend>>& Value() const { return frds; }
    // The catalogue friend of that type, or null.
    std::shared_ptr<Friend> Get(FriendType type) const;
    // The English name; empty for a number outside the enumeration.
    static std::string GetEngName(FriendType type);
    // A friend of the player's star level, each with the same chance.
    std::shared_ptr<Friend> RandomPick() const;

private:
    std::vector<std::shared_ptr<Friend>> frds;
};

}  // namespace game
