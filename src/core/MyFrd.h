#pragma once
// The roster of friends the player has met, keyed by type, in the order they were met. A friend enters it
// as the catalogue's own object; after a restart the roster holds the copies read from its file.

#include <functional>
#include <memory>
#include <optional>

#include "base/VersionSave.h"
#include "core/Dictionary.h"
#include "core/Friend.h"
#include "core/ItemInfo.h"

namespace game {

struct MyFrd : VersionSave {
    Dictionary<FriendType, std::shared_ptr<Friend>> frds;

    // Adds and writes the roster; nothing (and no write) when that friend is already met. Null throws.
    void Add(std::shared_ptr<Friend> friendInfo);
    // Removes without writing: the next roster write stores the removal.
    void Remove(FriendType type);
    bool Has(FriendType type) const { return frds.Contains(type); }
    // The met friend of that type; null for no type or a friend not met.
    std::shared_ptr<Friend> Get(std::optional<FriendType> type) const;
    // A met friend's type, each with the same chance; none when the roster is empty.
    std::optional<FriendType> GetTypeByRandom() const;
    int32_t Count() const { return static_cast<int32_t>(frds.Count()); }
    void ForEach(const std::function<void(FriendType, const std::shared_ptr<Friend>&)>& action) const;
    // Adds the item's amounts to the friend's values (each held at 100) and writes the roster. Throws
    // "you don't have char <type>" for a friend not met.
    void GiveItem(FriendType type, const ItemInfo& item);
};

}  // namespace game
