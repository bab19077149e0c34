#pragma once
// Resource paths of the game's pictures, built from the names of the things they show, so that a
// new catalogue entry needs only a picture under the right name.

#include <string>

#include "content/FacilityTypes.h"
#include "content/FriendTypes.h"
#include "content/ItemTypes.h"
#include "content/MenuTypes.h"

namespace game {

class PathBuilder {
public:
    static inline const std::string itemRootPath = "img/item/";
    static inline const std::string cafeItemRootPath = "img/cafe/";
    static inline const std::string friendRootPath = "img/friend/";
    static inline const std::string matRootPath = "img/material/";
    static inline const std::string facilitesRootPath = "img/facility/";
    static inline const std::string menuRootPath = "img/menu/";

    static std::string BuildPath(MenuType type);
    static std::string BuildPath(ItemOption option, ItemType type);
    // The full picture of a friend.
    static std::string BuildPath(FriendType type);
    // A friend's face: `folder` is "face/" for a met friend, "darkface/" for one not met yet.
    static std::string BuildPath(FriendType type, const std::string& folder);
    // A material in one of its two sets: "same" (basket and same-size cells) or "diff".
    static std::string BuildPath(MaterialType type, const std::string& set);
    // A facility's shop picture; `cafe` is "cafe0", "cafe1" or "cafe2". The name is in lower case.
    static std::string BuildPath(FacilityType type, const std::string& cafe);
    // A facility's picture where it stands in the room; `cafe` as above. The name keeps its case.
    static std::string BuildRoomPath(FacilityType type, const std::string& cafe);
};

}  // namespace game
