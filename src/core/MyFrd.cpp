/*
 * Keeps the roster of met friends and changes their values through shared pointers, so a friend
 * that came from the catalogue shows the same progress there. Add and GiveItem save through
 * MyFrdMng after the change.
 */
#include "core/MyFrd.h"

#include <string>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "core/MyFrdMng.h"
#include "engine/Random.h"

namespace game {
namespace {

void Save() { Singleton<MyFrdMng>::Instance().Save(); }

}  // namespace

void MyFrd::Add(std::shared_ptr<Friend> friendInfo) {
    if (!friendInfo) throw RecordError("no friend to add");
    if (frds.Contains(friendInfo->type)) return;
    // Copied out first, because the next line moves the pointer away and it can't be read
    // afterwards.
    const FriendType type = friendInfo->type;
    frds.Set(type, std::move(friendInfo));
    Save();
}

void MyFrd::Remove(FriendType type) { frds.Remove(type); }

std::shared_ptr<Friend> MyFrd::Get(std::optional<FriendType> type) const {
    if (!type) return nullptr;
    const auto* held = frds.Find(*type);
    return held ? *held : nullptr;
}

std::optional<FriendType> MyFrd::GetTypeByRandom() const {
    const auto entries = frds.Entries();
    // An empty roster has no index to draw, so the caller gets no type and chooses its own
    // fallback.
    if (entries.empty()) return std::nullopt;
    return entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))].first;
}

void MyFrd::ForEach(const std::function<void(FriendType, const std::shared_ptr<Friend>&)>& action) const {
    for (const auto& [type, friendInfo] : frds.Entries()) action(type, friendInfo);
}

void MyFrd::GiveItem(FriendType type, const ItemInfo& item) {
    const std::shared_ptr<Friend> friendInfo = Get(type);
    if (!friendInfo) throw RecordError("you don't have char " + std::string(Name(type)));
    // Both checks come before the values change, so a throw leaves the friend untouched. The
    // item's count isn't reduced here.
    if (!item.meta) throw RecordError("no item to give");
    friendInfo->status.Add(item.meta->status);
    Save();
}

}  // namespace game
