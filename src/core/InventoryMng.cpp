/*
 * Fills the inventory at the start, from the save file or with a starting stock, and passes later
 * saves to SaveQueue under the inventory's save path.
 */
#include "core/InventoryMng.h"

#include "base/Singleton.h"
#include "content/MaterialMng.h"
#include "core/ItemMng.h"
#include "core/SaveLoadMng.h"
#include "core/SaveQueue.h"

namespace game {

void InventoryMng::Load() {
    if (auto read = SaveLoadMng::LoadInventory()) {
        inventory = std::move(*read);
        return;
    }
    inventory = Inventory{};
    // Both catalogues must be filled before the gifts below, because Inventory::Add throws for a
    // type it can't find there.
    Singleton<MaterialMng>::Instance().Init();
    Singleton<ItemMng>::Instance().Init();
    Singleton<MaterialMng>::Instance().ForEach(CafeType::Cafe0, [&](const std::shared_ptr<const MaterialMeta>& m) {
        inventory.Add(m->type, 10);
    });
    inventory.Add(ItemType::Dog, 10);
    inventory.Add(ItemType::Rabbit, 10);
    inventory.AddTicket(10);
    inventory.Add(200);
}

void InventoryMng::Save() {
    // The callback holds this manager and not a copy of the stock, so the manager must still exist
    // when it runs.
    SaveQueue::Mark(SaveLoadMng::inventorySaveDir, [this] { SaveLoadMng::SaveInventory(&inventory); });
}

}  // namespace game
