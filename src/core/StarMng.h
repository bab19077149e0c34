#pragma once
// The catalogue of the seven star levels, in order; each level's friends are those of the level before
// followed by its own.

#include <functional>
#include <memory>
#include <vector>

#include "core/StarInfo.h"

namespace game {

class StarMng {
public:
    void Init();
    const std::vector<std::shared_ptr<const StarInfo>>& Value() const { return stars; }
    // The level of that type, or null before Init.
    std::shared_ptr<const StarInfo> Get(StarType type) const;
    void ForEach(const std::function<void(const std::shared_ptr<const StarInfo>&)>& action) const;

    // The built-in level of that type; available before Init, so every new store starts at level 0.
    static const StarInfo& Template(StarType type);

private:
    std::vector<std::shared_ptr<const StarInfo>> stars;
};

}  // namespace game
