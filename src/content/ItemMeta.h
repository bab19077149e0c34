#pragma once
// An item of the catalogue: what it does, the amounts it adds to a friend's values, and whose it is.

#include <cstdint>

#include "content/FriendTypes.h"
#include "content/ItemTypes.h"
#include "content/Status.h"

namespace game {

struct ItemMeta {
    ItemOption option = ItemOption::friend_;
    ItemType type = ItemType::Bear;
    int32_t count = 1;
    game::Status status;
    // The friend the item belongs to (saved under the name "friend").
    FriendType friend_ = FriendType::Bear;

    ItemMeta() = default;
    ItemMeta(ItemOption option, ItemType type, const game::Status& status, FriendType friendType, int32_t count = 1)
        : option(option), type(type), count(count), status(status), friend_(friendType) {}

    ItemOption Option() const { return option; }
    ItemType Type() const { return type; }
    int32_t Count() const { return count; }
    const game::Status& Status() const { return status; }
    FriendType Friend() const { return friend_; }

    bool operator==(const ItemMeta&) const = default;
};

}  // namespace game
