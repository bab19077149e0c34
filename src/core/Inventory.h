#pragma once
// The player's wallet and stock: items, kitchen materials, the basket of finished menus, tickets and berries.
// Every change is written to the inventory file before it returns.
//
// The dictionaries enumerate in the order the screens list them and the file stores them (see Dictionary).
// Taking the last of something removes its entry, so an absent entry and a count of 0 read the same.

#include <cstdint>
#include <functional>

#include "base/VersionSave.h"
#include "content/FriendTypes.h"
#include "core/Dictionary.h"
#include "core/ItemInfo.h"
#include "core/MaterialInfo.h"
#include "core/MenuInfo.h"

namespace game {

struct Inventory : VersionSave {
    Dictionary<ItemType, ItemInfo> items;
    Dictionary<MaterialType, MaterialInfo> materials;
    Dictionary<MenuType, MenuInfo> basket;
    int32_t ticket = 0;
    int32_t berry = 0;

    int32_t Ticket() const { return ticket; }
    int32_t Berry() const { return berry; }
    // The entry of that type, or null.
    const MaterialInfo* Get(MaterialType type) const { return materials.Find(type); }
    const ItemInfo* Get(ItemType type) const { return items.Find(type); }
    const MenuInfo* Get(MenuType type) const { return basket.Find(type); }
    int32_t CountItem(ItemType type) const;
    // The count of the first friend item (in enumeration order) that calls that friend; 0 when none.
    int32_t CountItem(FriendType type) const;
    int32_t CountMat(MaterialType type) const;
    void ForEach(const std::function<void(ItemType, const ItemInfo&)>& action) const;
    void ForEach(const std::function<void(const MenuInfo&)>& action) const;

    // Adding: the amount is added unchanged (also 0 or a negative amount); a new entry takes the catalogue
    // entry of its type and throws when the catalogue has none.
    void Add(ItemType type);
    void Add(ItemType type, int32_t cnt);
    void Add(MaterialType type, int32_t count);
    void Add(MenuType type);
    void AddTicket(int32_t ticket);
    void Add(int32_t berry);

    // Spends tickets; more than are held leaves 0.
    void UseTicket(int32_t ticket);
    // Takes items; more than are held changes nothing. Writes the file in every case.
    void Sub(ItemType item, int32_t count);
    // Takes materials; throws "<name>(이)가 없어요" and changes nothing when fewer are held.
    void Sub(MaterialType mat, int32_t count);
    void Sub(const MaterialInfo& material, int32_t count);
    // Takes one menu from the basket; throws "바구니에<name>(이)가 없어요" when there is none.
    void Sub(MenuType type);
    // Spends berries when enough are held; otherwise false, and nothing changes or is written.
    bool Sub(int32_t berry);
};

}  // namespace game
