/*
 * Changes and counts the player's stock. The three dictionaries share one pattern: adding goes
 * through AddTo, which raises a held count or creates the entry from its catalogue, and taking the
 * last piece removes the entry. Tickets and berries are plain numbers beside them. Checks come
 * before changes, so a call that throws leaves both the stock and the file as they were, and a
 * completed change ends in Save.
 */
#include "core/Inventory.h"

#include <string>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "content/CappedSum.h"
#include "content/MaterialMng.h"
#include "content/MenuMng.h"
#include "core/InventoryMng.h"
#include "core/ItemMng.h"

namespace game {
namespace {

// Saves the inventory owned by the InventoryMng singleton, whichever object the caller changed, so
// the changing methods belong on that one.
void Save() { Singleton<InventoryMng>::Instance().Save(); }

template <class E, class Meta>
std::shared_ptr<const Meta> Required(std::shared_ptr<const Meta> meta, E type) {
    // Runs while the new entry is still being built, so a type without a catalogue entry throws
    // before the dictionary is touched.
    if (!meta) throw RecordError("no catalogue entry for " + std::string(Name(type)));
    return meta;
}

// Adds to an entry or creates it from its catalogue entry.
template <class K, class V, class Lookup>
void AddTo(Dictionary<K, V>& stock, K type, int32_t amount, Lookup lookup) {
    if (V* held = stock.Find(type)) {
        held->cnt = CappedSum(held->cnt, amount, std::string(Name(type)) + " count");
    } else {
        stock.Set(type, V{Required(lookup(type), type), amount});
    }
    Save();
}

}  // namespace

int32_t Inventory::CountItem(ItemType type) const {
    const ItemInfo* held = items.Find(type);
    return held ? held->cnt : 0;
}

int32_t Inventory::CountItem(FriendType type) const {
    // -1 means nothing found yet. It can't be 0, because adding an amount of 0 creates an entry
    // whose count really is 0.
    int32_t found = -1;
    items.ForEach([&](ItemType, const ItemInfo& info) {
        // The option has to be tested as well as the friend: stat items carry a friend too, and
        // the quest item carries Bear. Since the loop runs to its end, the test on found keeps the
        // first match.
        if (found < 0 && info.meta && info.meta->option == ItemOption::friend_ && info.meta->friend_ == type)
            found = info.cnt;
    });
    return found < 0 ? 0 : found;
}

int32_t Inventory::CountMat(MaterialType type) const {
    const MaterialInfo* held = materials.Find(type);
    return held ? held->cnt : 0;
}

void Inventory::ForEach(const std::function<void(ItemType, const ItemInfo&)>& action) const {
    for (const auto& [type, info] : items.Entries()) action(type, info);
}

void Inventory::ForEach(const std::function<void(const MenuInfo&)>& action) const {
    for (const auto& [type, info] : basket.Entries()) action(info);
}

void Inventory::Add(ItemType type) { Add(type, 1); }

void Inventory::Add(ItemType type, int32_t cnt) {
    AddTo(items, type, cnt, [](ItemType t) { return Singleton<ItemMng>::Instance().Get(t); });
}

void Inventory::Add(MaterialType type, int32_t count) {
    AddTo(materials, type, count, [](MaterialType t) { return Singleton<MaterialMng>::Instance().Get(t); });
}

void Inventory::Add(MenuType type) {
    AddTo(basket, type, 1, [](MenuType t) { return Singleton<MenuMng>::Instance().Get(t); });
}

void Inventory::AddTicket(int32_t count) {
    ticket = CappedSum(ticket, count, "tickets");
    Save();
}

void Inventory::Add(int32_t count) {
    berry = CappedSum(berry, count, "berries");
    Save();
}

void Inventory::UseTicket(int32_t count) {
    // Widened to 64 bits so the subtraction can't overflow. With 3 tickets and a count of 5, left
    // is -2 and the wallet ends at 0.
    const int64_t left = static_cast<int64_t>(ticket) - count;
    ticket = left > 0 ? static_cast<int32_t>(left) : 0;
    Save();
}

void Inventory::Sub(ItemType item, int32_t count) {
    if (ItemInfo* held = items.Find(item)) {
        // With 3 held, taking 2 leaves 1, taking 3 removes the entry, and taking 4 matches neither
        // branch.
        if (count < held->cnt)
            held->cnt -= count;
        else if (count == held->cnt)
            items.Remove(item);
    }
    Save();
}

void Inventory::Sub(MaterialType mat, int32_t count) {
    MaterialInfo* held = materials.Find(mat);
    // An absent entry throws even for a count of 0.
    if (!held || count > held->cnt) throw RecordError(std::string(Name(mat)) + "(이)가 없어요");
    if (count < held->cnt)
        held->cnt -= count;
    else
        materials.Remove(mat);
    Save();
}

void Inventory::Sub(const MaterialInfo& material, int32_t count) {
    // Only the type is read from the argument; its own cnt plays no part, and the amount comes off
    // the player's stock.
    if (!material.meta) throw RecordError("no material");
    Sub(material.meta->type, count);
}

void Inventory::Sub(MenuType type) {
    MenuInfo* held = basket.Find(type);
    if (!held || held->cnt < 1) throw RecordError("바구니에" + std::string(Name(type)) + "(이)가 없어요");
    if (held->cnt > 1)
        held->cnt -= 1;
    else
        basket.Remove(type);
    Save();
}

bool Inventory::Sub(int32_t count) {
    // Spending exactly what is held succeeds and leaves 0.
    if (static_cast<int64_t>(berry) - count < 0) return false;
    berry -= count;
    Save();
    return true;
}

}  // namespace game
