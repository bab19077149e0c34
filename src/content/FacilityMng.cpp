/*
 * Expands compact slot tables into a flat list with one entry per alternative, floor and cafe.
 * Init describes each kind of floor as a list of slots, then walks cafes, floors, slots and
 * alternatives in nested loops, which fixes the catalogue order. Lookups scan that list, so they
 * find nothing until Init has run.
 */
#include "content/FacilityMng.h"

#include <initializer_list>

namespace game {
namespace {

// One slot: its first alternative and the price of each alternative, in idx order.
struct Slot {
    FacilityType first;
    std::vector<int32_t> prices;
};

// Gives a list holding one slot, not `count` slots, so that Join can take it: Repeat(F::Chair00,
// 3, 300) is one slot priced {300, 300, 300}. The parentheses matter, as braces would make a
// vector of the two numbers.
std::vector<Slot> Repeat(FacilityType first, int count, int32_t price) { return {{first, std::vector<int32_t>(count, price)}}; }

std::vector<Slot> Join(std::initializer_list<std::vector<Slot>> parts) {
    std::vector<Slot> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

void FacilityMng::Init() {
    if (!facilities.empty()) return;
    using F = FacilityType;
    // Upper floors leave out the door, chair and counter slots of the ground floor. Prices are
    // listed in full where alternatives differ, as for the free first background.
    const std::vector<Slot> cafe0Upper = Join({Repeat(F::TableDeco00, 2, 350), Repeat(F::TableMat00, 2, 400),
                                               Repeat(F::AboveTable00, 1, 400), Repeat(F::WindowDeco00, 6, 500),
                                               {{F::Bg00, {0, 1000}}}});
    const std::vector<Slot> cafe0Ground =
        Join({Repeat(F::DoorMat00, 3, 300), Repeat(F::DoorDeco00, 2, 350), Repeat(F::Chair00, 3, 300),
              Repeat(F::TableDeco00, 2, 350), Repeat(F::TableMat00, 2, 400), Repeat(F::AboveTable00, 1, 400),
              Repeat(F::AboveCounter00, 1, 500), Repeat(F::CounterMat00, 3, 400), Repeat(F::WindowDeco00, 6, 500),
              {{F::Bg00, {0, 1000}}}});
    const std::vector<Slot> cafe1Upper =
        Join({Repeat(F::WindowDeco10, 4, 800), Repeat(F::TableColor10, 1, 900), {{F::TableDeco10, {700, 1000, 1000}}}});
    const std::vector<Slot> cafe1Ground =
        Join({Repeat(F::DoorMat10, 3, 500), Repeat(F::DoorDeco10, 2, 750), Repeat(F::Chair10, 3, 700),
              Repeat(F::TableColor10, 1, 900), {{F::TableDeco10, {700, 1000, 1000}}}, Repeat(F::WindowDeco10, 4, 800),
              Repeat(F::CounterMat10, 3, 800), Repeat(F::AboveCounter10, 2, 1000)});
    const std::vector<Slot> cafe2Upper =
        Join({Repeat(F::TableDeco20, 4, 1200), {{F::WindowDeco20, {1300, 1300, 1400}}}});
    const std::vector<Slot> cafe2Ground =
        Join({Repeat(F::DoorDeco20, 1, 700), Repeat(F::DoorMat20, 1, 700), Repeat(F::DoorUpper20, 3, 1000),
              Repeat(F::Chair20, 2, 800), Repeat(F::CounterMat20, 4, 900), Repeat(F::TableDeco20, 4, 1200),
              {{F::WindowDeco20, {1300, 1300, 1400}}}});

    // Indexed by floor; floors 1 and 2 share one table. The entries come to 25 + 13 + 13 for
    // Cafe0, 21 + 8 + 8 for Cafe1 and 18 + 7 + 7 for Cafe2.
    const struct {
        CafeType cafe;
        const std::vector<Slot>* floors[3];
    } cafes[] = {
        {CafeType::Cafe0, {&cafe0Ground, &cafe0Upper, &cafe0Upper}},
        {CafeType::Cafe1, {&cafe1Ground, &cafe1Upper, &cafe1Upper}},
        {CafeType::Cafe2, {&cafe2Ground, &cafe2Upper, &cafe2Upper}},
    };
    for (const auto& cafe : cafes) {
        for (int32_t floor = 0; floor < 3; ++floor) {
            for (const Slot& slot : *cafe.floors[floor]) {
                const auto options = static_cast<int32_t>(slot.prices.size());
                for (int32_t idx = 0; idx < options; ++idx) {
                    // Relies on a slot's alternatives being consecutive in the enumeration:
                    // Chair00 is 2, so idx 2 gives 4, Chair02.
                    const auto type = static_cast<FacilityType>(static_cast<int32_t>(slot.first) + idx);
                    // Cafe0's first background is in place from the start, free, on every floor.
                    const bool use = type == F::Bg00;
                    // A new object per floor, so `use` can differ between floors built from the
                    // same table.
                    facilities.push_back(std::make_shared<FacilityInfo>(type, cafe.cafe, floor, options, idx,
                                                                        slot.prices[static_cast<std::size_t>(idx)], use));
                }
            }
        }
    }
}

std::shared_ptr<FacilityInfo> FacilityMng::GetFacilityInfo(FacilityType type, CafeType cafe, int32_t floor) const {
    // All three must match, since a type such as TableDeco00 is listed on every floor of its cafe.
    for (const auto& f : facilities)
        if (f->type == type && f->cafeType == cafe && f->floor == floor) return f;
    return nullptr;
}

void FacilityMng::ForEach(const std::function<void(const std::shared_ptr<FacilityInfo>&)>& action) const {
    for (const auto& f : facilities) action(f);
}

}  // namespace game
