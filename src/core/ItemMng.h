#pragma once
// The catalogue of the 181 items: the quest item, one friend item per friend and five stat items per friend.

#include <memory>
#include <vector>

#include "content/ItemMeta.h"

namespace game {

class ItemMng {
public:
    using List = std::vector<std::shared_ptr<const ItemMeta>>;

    void Init();
    // Every item: the quest item, then the friend items, then the stat items.
    const List& Value() const { return items; }
    const List& CharItems() const { return charItems; }
    const List& StatItems() const { return statItems; }
    // The item of that type, or null.
    std::shared_ptr<const ItemMeta> Get(ItemType type) const;
    // One of the five stat items of that friend, each with the same chance.
    std::shared_ptr<const ItemMeta> RandomStatItem(FriendType type) const;
    // A stat item of a random met friend (of Bear when none has been met).
    std::shared_ptr<const ItemMeta> RandomStatItem() const;
    // The friend item of a friend of the player's star level not met yet, when there is one; otherwise
    // of any friend of that level.
    std::shared_ptr<const ItemMeta> RandomCharItem() const;

private:
    List items;
    List charItems;
    List statItems;
};

}  // namespace game
