/*
 * Builds filled records for tests that need every kind of save file with content in it. Fields and
 * maps are set directly, without the managers, the catalogues or a save, so the values depend on
 * nothing but this code. Each call returns a new record, but inside a record some entries
 * deliberately point to one shared object. The values mix edge cases with ordinary ones: zero
 * counts, negative numbers, fractions that binary cannot hold exactly, minimum dates and text
 * outside ASCII.
 */
#include "core/SaveSamples.h"

#include <memory>

namespace game::test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

}  // namespace

// Entries are put straight into the maps, so their counts and metadata need not match the
// catalogues.
Inventory SaveSamples::FilledInventory() {
    Inventory inv;
    // Two numbers look alike here: count belongs to the item's metadata, while cnt is how many are
    // held. The quest item has 3 and 1, so swapping them would show.
    auto item = [&](ItemOption option, ItemType type, int32_t count, Status status, FriendType frd, int32_t cnt) {
        inv.items.Set(type, ItemInfo{std::make_shared<ItemMeta>(option, type, status, frd, count), cnt});
    };
    item(ItemOption::friend_, ItemType::Dog, 1, Status(0, 0, 0, 0, 0, 0.0f), FriendType::Dog, 10);
    // A negative status value beside a fraction that a float holds exactly; the 0.1f of the next
    // item has no exact binary form.
    item(ItemOption::stat, ItemType::bear02, 1, Status(3, 0, 2, 0, -5, 2.5f), FriendType::Bear, 2);
    item(ItemOption::pay, ItemType::quest, 3, Status(0, 0, 0, 0, 0, 0.1f), FriendType::Squirrel, 1);
    auto material = [&](MaterialType type, int32_t price, int32_t cnt) {
        inv.materials.Set(type, MaterialInfo{std::make_shared<MaterialMeta>(type, price), cnt});
    };
    material(MaterialType::Bean, 20, 10);
    material(MaterialType::Milk, 35, 4);
    // An entry with a count of zero stays in the map and is not the same as a missing one.
    material(MaterialType::Strawberry, 50, 0);
    auto latte = std::make_shared<MenuMeta>(EatType::Drink, MenuType::CafeLatte0, 150,
                                            std::vector{MaterialType::Bean, MaterialType::Water, MaterialType::Milk});
    // Choco appears twice, so the list must keep duplicates and their order.
    auto cake = std::make_shared<MenuMeta>(EatType::Eat, MenuType::ChocoCake0, 300,
                                           std::vector{MaterialType::Bread, MaterialType::Choco, MaterialType::Cream,
                                                       MaterialType::Choco, MaterialType::Strawberry});
    inv.basket.Set(MenuType::CafeLatte0, MenuInfo{latte, 2});
    // Shares the latte object with the entry above, although the key is another menu. The key and
    // the type inside the metadata therefore differ, and a reader must not derive one from the
    // other.
    inv.basket.Set(MenuType::IcedCafeLatte0, MenuInfo{latte, 1});
    inv.basket.Set(MenuType::ChocoCake0, MenuInfo{cake, 1});
    inv.ticket = 7;
    inv.berry = 12345;
    return inv;
}

// The store keeps both cafes, facilities that share an object, and a star record with a version of
// its own.
Store SaveSamples::FilledStore() {
    Store s;
    // One upgrade done out of two; the second cafe has none done.
    s.cafes.Set(CafeType::Cafe0, std::make_shared<Cafe>(CafeType::Cafe0, 0, 4, 8, UpgradeInfo(1, 2)));
    s.cafes.Set(CafeType::Cafe2, std::make_shared<Cafe>(CafeType::Cafe2, 5000, 6, 12, UpgradeInfo(0, 2)));
    s.facilites.Set(FacilityKey(FacilityType::Bg00, 0),
                    std::make_shared<FacilityInfo>(FacilityType::Bg00, CafeType::Cafe0, 0, 2, 0, 0, true));
    // One object is stored under the keys for floors 0 and 1. A format that keeps references
    // writes it once and gives back a shared object; one that copies gives back two.
    auto chair = std::make_shared<FacilityInfo>(FacilityType::Chair01, CafeType::Cafe0, 0, 3, 1, 300, false);
    s.facilites.Set(FacilityKey(FacilityType::Chair01, 0), chair);
    s.facilites.Set(FacilityKey(FacilityType::Chair01, 1), chair);
    s.employees.Set(EmployeeType::A, std::make_shared<EmployeeInfo>(EmployeeType::A, 1, 0));
    s.employees.Set(EmployeeType::C, std::make_shared<EmployeeInfo>(EmployeeType::C, 3, 2000));
    s.currectCafeType = CafeType::Cafe2;
    s.star = StarInfo(StarType::Star2, 12,
                      {FriendType::Bear, FriendType::Cat, FriendType::Rabbit, FriendType::Squirrel}, 14, 11);
    // Sets the version of the nested star alone, so one file can carry two different versions.
    s.star.version = DataVersion(1, 0, 0);
    return s;
}

ParttimeData SaveSamples::FilledParttime() {
    ParttimeData p;
    p.babysitterTime = DateTime::FromParts(2026, 12, 23, 10, 0, 0);
    // The minimum date is a stored value like the others and must come back as such.
    p.sandwichTime = DateTime::MinValue();
    // Marked as UTC, unlike its neighbours, so the kind must be stored along with the time.
    p.deliveryTime = DateTime::FromParts(2001, 2, 3, 4, 5, 6, DateTimeKind::Utc);
    p.salonTime = DateTime::FromParts(2026, 1, 1, 23, 59, 59);
    // Adds a fraction below one second, which the parts passed to FromParts cannot express. A
    // format that rounds to seconds would lose it.
    p.salonTime.ticks += 1234567;
    // Only two of the friends are set; the others keep their defaults.
    p.babysitterFrd = FriendType::Cat2;
    p.deliveryFrd = FriendType::Bear;
    return p;
}

EmployeeData SaveSamples::FilledEmployee() {
    EmployeeData e;
    e.lastBarista = std::make_shared<EmployeeInfo>(EmployeeType::B, 2, 1000);
    e.cafeCloseTime = DateTime::FromParts(2026, 12, 22, 21, 30, 0);
    return e;
}

TimeInfo SaveSamples::FilledTime() {
    TimeInfo t;
    t.ticketTime = DateTime::FromParts(2026, 12, 23, 9, 50, 0);
    t.matDisStartTime = DateTime::MinValue();
    // A negative span with half a minute: minus one hour, 30 minutes and 30 seconds.
    t.matDisTimeInterval = engine::TimeSpan::FromMinutes(-90.5);
    t.matDisPercent = 0.3f;
    // Gives 18 flags with every third one set, at 0, 3, 6, 9, 12 and 15, so a shifted or reversed
    // list is noticed.
    for (int i = 0; i < 18; ++i) t.matShopDis.push_back(i % 3 == 0);
    t.lastFindTime = DateTime::FromParts(2026, 12, 23, 8, 0, 0);
    t.findCost = 150;
    t.prevEventTime = DateTime::MinValue();
    t.eventNum = 3;
    t.lastMatShopAdTime = DateTime::MinValue();
    t.lastShopAdTime = DateTime::FromParts(2026, 12, 23, 9, 0, 0, DateTimeKind::Utc);
    return t;
}

SettingInfo SaveSamples::FilledSetting() {
    SettingInfo s;
    s.isTutorial = false;
    // Six tutorial flags are raised and the rest keep their defaults, so a value stored under the
    // wrong name shows.
    s.villaTuto = s.cafeTuto = s.cafemainTuto = s.basketTuto = s.sandTuto = s.employTuto = true;
    s.fontSizeIdx = 2;
    s.playMusic = false;
    // The stored number for English.
    s.language = 2;
    s.userId = "a1B2c3D4e5F6g7H8i9J0";
    return s;
}

MyFrd SaveSamples::FilledRoster() {
    MyFrd r;
    auto cat = std::make_shared<Friend>(FriendType::Cat, "고양이", Status(30, 20, 25, 40, 90, 55.5f), QuestGrid{});
    // Cells that are not assigned stay empty, among them the whole third row, so the position of
    // each quest matters as well as its content.
    cat->quest[0][0] = Quest(QuestType::Salon, 2);
    cat->quest[0][0]->done = 1;
    cat->quest[0][1] = Quest(QuestType::Tree, 1);
    cat->quest[1][0] = Quest(QuestType::Babysitter, 3);
    // Done equals the quest's number here, 3 and 3, while the first quest has 1 against 2 and the
    // last 4 against 5.
    cat->quest[1][0]->done = 3;
    cat->quest[1][1] = Quest(QuestType::Delivery, 2);
    cat->quest[1][2] = Quest(QuestType::Meet, 1);
    cat->quest[3][2] = Quest(QuestType::Sandwich, 5);
    cat->quest[3][2]->done = 4;
    cat->story = 1;
    // The name mixes Korean text with quotation marks, so it needs both multi-byte characters and
    // escaping in a text format.
    auto bear = std::make_shared<Friend>(FriendType::Bear, "곰돌이 \"푸\"", Status(1, 1, 1, 1, 85, 0.0f), QuestGrid{});
    auto squirrel = std::make_shared<Friend>(FriendType::Squirrel, "다람쥐", Status(100, 100, 100, 100, 100, 100.0f),
                                             QuestGrid{}, 4);
    r.frds.Set(FriendType::Cat, cat);
    r.frds.Set(FriendType::Bear, bear);
    r.frds.Set(FriendType::Squirrel, squirrel);
    return r;
}

TraceInfo SaveSamples::FilledTrace() {
    TraceInfo t;
    t.tuto1F = t.cafeF = t.lakeF = t.treeF = t.cafeBerryF = true;
    // Below the hundred at which AddCafeBerry raises its flag, yet the flag is set above. Both are
    // stored as they are, and neither may be worked out from the other.
    t.cafeBerry = 85;
    return t;
}

}  // namespace game::test
