/*
 * Keeps the barista and closing time, and turns the time away into sales. GetBerry divides the
 * elapsed minutes by MinutesPerCup, limits the cups by stock and takes the used materials out of
 * the inventory.
 */
#include "core/EmployeeData.h"

#include <algorithm>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "content/EmployeeMng.h"
#include "content/MenuMng.h"
#include "core/EmployeeDataMng.h"
#include "core/InventoryMng.h"
#include "engine/Clock.h"

namespace game {
namespace {

void Save() { Singleton<EmployeeDataMng>::Instance().Save(); }

}  // namespace

void EmployeeData::ChangeBarista(std::shared_ptr<const EmployeeInfo> info) {
    lastBarista = std::move(info);
    Save();
}

void EmployeeData::ChangeCafeCloseTime(engine::DateTime time) {
    cafeCloseTime = time;
    Save();
}

int32_t EmployeeData::MinutesPerCup(int32_t level) {
    switch (level) {
        case 2:
        case 3:
            return 30;
        case 4:
            return 20;
        default:
            return 60;
    }
}

int32_t EmployeeData::GetBerry() {
    // With no barista set, A takes over and this call earns nothing.
    if (!lastBarista) {
        lastBarista = Singleton<EmployeeMng>::Instance().GetEmployeeInfo(EmployeeType::A);
        return 0;
    }
    const int32_t level = lastBarista->level;
    const bool bringsItem = level == 3;
    // A clock set back before the closing time counts as no time passed.
    const double elapsed = std::max(0.0, (engine::Clock::Now() - cafeCloseTime).TotalMinutes());
    int64_t cups = static_cast<int64_t>(elapsed / MinutesPerCup(level));
    Inventory& inventory = Singleton<InventoryMng>::Instance().Value();
    // At level 2, 100 minutes make 3 cups, but 2 Beans in stock cut that to 2. Level 3 uses no
    // stock, so it skips the limit.
    if (!bringsItem)
        cups = std::min<int64_t>({cups, inventory.CountMat(MaterialType::Bean), inventory.CountMat(MaterialType::Water)});
    const auto americano = Singleton<MenuMng>::Instance().Get(MenuType::Americano0);
    if (!americano) throw RecordError("no price for Americano0");
    const int64_t price = americano->price;
    if (!bringsItem && cups > 0) {
        inventory.Sub(MaterialType::Bean, static_cast<int32_t>(cups));
        inventory.Sub(MaterialType::Water, static_cast<int32_t>(cups));
    }
    // One full cup's time, 30 minutes at this level, is enough for the item; more time brings no
    // more.
    if (bringsItem) return cups * price > 0 ? -1 : 0;
    return static_cast<int32_t>(cups * price);
}

}  // namespace game
