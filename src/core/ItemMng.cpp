/*
 * Builds the item catalogue and draws random items from it. Init creates the quest item, the
 * friend items and the stat items, and keeps the last two groups in lists of their own that share
 * their objects with the full list. The item numbers are computed, not written out, so the order
 * of ItemType, FriendType and the stat table must agree. The random draws combine this catalogue
 * with the roster of met friends and the star level of the store, and need Init to have run.
 */
#include "core/ItemMng.h"

#include <array>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "core/MyFrdMng.h"
#include "core/StoreMng.h"
#include "engine/Random.h"

namespace game {
namespace {

constexpr int StatItemsPerFriend = 5;

// Curiosity, courage, consideration and confidence added by each of a friend's five stat items.
struct StatRow {
    FriendType friendType;
    std::array<std::array<int32_t, 4>, StatItemsPerFriend> amounts;
};

// The order of the rows is part of the data: Init numbers the stat items by walking this table, so
// moving a row would give its amounts and its friend to other item types. A new row needs five new
// item types at the same place in the enumeration.
const std::array<StatRow, 30>& StatTable() {
    using F = FriendType;
    static const std::array<StatRow, 30> rows = {{
        {F::Bear, {{{0, 0, 1, 1}, {0, 1, 2, 0}, {1, 0, 0, 2}, {1, 0, 0, 1}, {0, 1, 1, 0}}}},
        {F::Cat, {{{1, 0, 1, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {2, 1, 0, 0}, {0, 0, 2, 1}}}},
        {F::Cat2, {{{1, 1, 0, 0}, {2, 0, 1, 0}, {0, 2, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}}}},
        {F::Cat3, {{{0, 1, 0, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 2, 0, 0}, {0, 0, 1, 2}}}},
        {F::Cat4, {{{2, 0, 1, 0}, {0, 1, 0, 2}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 0, 1}}}},
        {F::Deer, {{{1, 2, 0, 0}, {0, 0, 2, 1}, {1, 2, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 0}}}},
        {F::Desertfox, {{{1, 2, 0, 0}, {0, 0, 2, 1}, {1, 2, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 0}}}},
        {F::Dog, {{{1, 0, 2, 0}, {0, 2, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}}}},
        {F::Dog2, {{{2, 1, 0, 0}, {0, 0, 2, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 0}}}},
        {F::Dog3, {{{1, 0, 0, 1}, {2, 1, 0, 0}, {0, 0, 1, 2}, {1, 1, 0, 0}, {0, 0, 1, 1}}}},
        {F::Dog4, {{{2, 1, 0, 0}, {0, 0, 2, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 0}}}},
        {F::Dog5, {{{0, 0, 1, 1}, {0, 1, 2, 0}, {1, 0, 0, 2}, {1, 0, 0, 1}, {0, 1, 1, 0}}}},
        {F::Dog6, {{{1, 2, 0, 0}, {0, 0, 1, 2}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 0}}}},
        {F::Fox, {{{2, 1, 0, 0}, {0, 0, 2, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 0}}}},
        {F::Giraffe, {{{1, 0, 2, 0}, {0, 2, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}}}},
        {F::Goat, {{{1, 2, 0, 0}, {0, 0, 1, 2}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 1, 1, 0}}}},
        {F::Guinea, {{{1, 1, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {2, 0, 1, 0}, {0, 2, 0, 1}}}},
        {F::Kangaroo, {{{2, 0, 1, 0}, {0, 1, 0, 2}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 0, 1}}}},
        {F::Lesser, {{{2, 0, 1, 0}, {0, 1, 0, 2}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 0, 1}}}},
        {F::Lion, {{{0, 1, 2, 0}, {2, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 1, 0}}}},
        {F::Meerkats, {{{1, 0, 2, 0}, {0, 2, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 0, 1}}}},
        {F::Mouse, {{{2, 1, 0, 0}, {0, 0, 2, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 0}}}},
        {F::Panda, {{{0, 0, 1, 1}, {0, 1, 2, 0}, {1, 0, 0, 2}, {1, 0, 0, 1}, {0, 1, 1, 0}}}},
        {F::Quark, {{{1, 2, 0, 0}, {0, 0, 1, 2}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 1}}}},
        {F::Rabbit, {{{2, 1, 0, 0}, {0, 0, 1, 2}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 0, 1}}}},
        {F::Rabbit2, {{{1, 1, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {2, 0, 1, 0}, {0, 2, 0, 1}}}},
        {F::Raccoon, {{{1, 0, 2, 0}, {0, 2, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {0, 1, 0, 1}}}},
        {F::Sheep, {{{1, 2, 0, 0}, {0, 0, 1, 2}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 1}}}},
        {F::Sheep2, {{{2, 1, 0, 0}, {0, 0, 2, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 1, 0}}}},
        {F::Squirrel, {{{2, 0, 1, 0}, {0, 1, 0, 2}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 0, 1}}}},
    }};
    return rows;
}

}  // namespace

void ItemMng::Init() {
    // Keeps a repeated call from adding the whole catalogue twice.
    if (!items.empty()) return;
    // Bear only fills the friend field here. Code that looks for a friend's item has to check the
    // option as well.
    items.push_back(std::make_shared<const ItemMeta>(ItemOption::pay, ItemType::quest, Status(0, 0, 0, 0, 0, 0),
                                                     FriendType::Bear));
    // A friend item has the same number as its friend, so ItemType must begin with the friends in
    // the order of FriendType. RandomCharItem relies on this when it casts a friend straight to an
    // item type.
    for (int f = 0; f < EnumCount<FriendType>(); ++f) {
        const auto friendType = static_cast<FriendType>(f);
        charItems.push_back(std::make_shared<const ItemMeta>(ItemOption::friend_, static_cast<ItemType>(f),
                                                             Status(1, 1, 1, 1, 5, 0), friendType));
    }
    // Counts on from bear00, five numbers to a row. The third item of Cat, in the second row, gets
    // bear00 + 1 * 5 + 2 = bear00 + 7 and the amounts 0, 0, 1, 1.
    int next = static_cast<int>(ItemType::bear00);
    for (const StatRow& row : StatTable())
        for (const auto& a : row.amounts)
            statItems.push_back(std::make_shared<const ItemMeta>(
                ItemOption::stat, static_cast<ItemType>(next++), Status(a[0], a[1], a[2], a[3], 0, 0), row.friendType));
    items.insert(items.end(), charItems.begin(), charItems.end());
    items.insert(items.end(), statItems.begin(), statItems.end());
}

std::shared_ptr<const ItemMeta> ItemMng::Get(ItemType type) const {
    for (const auto& item : items)
        if (item->type == type) return item;
    return nullptr;
}

std::shared_ptr<const ItemMeta> ItemMng::RandomStatItem(FriendType type) const {
    List own;
    for (const auto& item : statItems)
        if (item->friend_ == type) own.push_back(item);
    // Reached with an empty list before Init or for a number outside the enumeration; drawing an
    // index from it would read past its end.
    if (own.empty()) return nullptr;
    return own[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(own.size())))];
}

std::shared_ptr<const ItemMeta> ItemMng::RandomStatItem() const {
    // The friend is drawn first and the item second, so each met friend has the same chance
    // whatever its place in the roster.
    const auto met = Singleton<MyFrdMng>::Instance().Value().GetTypeByRandom();
    return RandomStatItem(met.value_or(FriendType::Bear));
}

std::shared_ptr<const ItemMeta> ItemMng::RandomCharItem() const {
    const MyFrd& roster = Singleton<MyFrdMng>::Instance().Value();
    const StarInfo& star = Singleton<StoreMng>::Instance().Value().Star();
    const int32_t k = star.CharCnt();
    // Must come before the draw and the modulo below, neither of which works with k at 0.
    // FriendMng::RandomPick returns null in the same case.
    if (k == 0) throw RecordError("no friends at " + std::string(Name(star.type)));
    const int32_t n = roster.Count();
    int32_t i = engine::Random::Range(0, k);
    FriendType pick = star.CharAt(i);
    if (n != k) {
        // Walk to the next friend of the level not met yet, once around at most: a roster that also holds
        // friends of other levels can have met every friend of this one.
        for (int32_t steps = 0; steps < k && roster.Has(pick); ++steps) {
            // The modulo wraps from the last friend to the first. With k = 4 and friends 1 and 2
            // met, a draw of 1 moves on to 2 and stops at 3; draws of 2 and 3 end there too, so
            // friend 3 has three chances in four and friend 0 one. If all four are met, the fourth
            // step comes back to the first draw.
            i = (i + 1) % k;
            pick = star.CharAt(i);
        }
    }
    return Get(static_cast<ItemType>(pick));
}

}  // namespace game
