#pragma once
// The catalogue of the three cafes the player can own.

#include <memory>
#include <vector>

#include "content/Cafe.h"

namespace game {

class CafeDataMng {
public:
    void Init();
    // The entries are shared with the store that buys them, so upgrading an owned cafe shows here too.
    const std::vector<std::shared_ptr<Cafe>>& Value() const { return cafes; }
    // The cafe of that type, or null.
    std::shared_ptr<Cafe> GetCafeInfo(CafeType type) const;

private:
    std::vector<std::shared_ptr<Cafe>> cafes;
};

}  // namespace game
