/*
 * Checks the shipped catalogues of facilities, cafes, employees and upgrade costs against numbers
 * written out by hand. The fixture fills the catalogues before each test, and the tests then read
 * them through the singleton managers. The facility tests go from the whole to the single record:
 * counts and order first, then the numbering inside a slot, then lookups by type, cafe and floor.
 * The last test works on a copied cafe, so the catalogue record keeps its starting state.
 */
#include "content/FacilityMng.h"

#include <gtest/gtest.h>

#include <map>

#include "base/RecordError.h"
#include "base/Singleton.h"
#include "content/CafeDataMng.h"
#include "content/EmployeeMng.h"
#include "content/UpgradeMng.h"
#include "core/GameTest.h"

namespace game {
namespace {

class CafeFacilityTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Only the first test calls Init itself; the others read what this call has filled in.
        InitCatalogues();
    }
    static FacilityMng& Facilities() { return Singleton<FacilityMng>::Instance(); }
};

TEST_F(CafeFacilityTest, CatalogueHoldsEveryFloorOfEveryCafeInOrder) {
    // The catalogue is already filled here, so the count of 120 also shows that a repeated Init
    // appends nothing.
    Facilities().Init();
    ASSERT_EQ(Facilities().Value().size(), 120u);
    std::map<std::pair<CafeType, int>, int> perFloor;
    // The lowest possible position, so the first record passes. Pairs compare by cafe and then by
    // floor, which lets floor drop from 2 to 0 when the next cafe begins.
    std::pair<CafeType, int> previous{CafeType::Cafe0, 0};
    for (const auto& f : Facilities().Value()) {
        const std::pair<CafeType, int> at{f->cafeType, f->floor};
        EXPECT_GE(at, previous) << "catalogue order broken at " << Name(f->type);
        previous = at;
        ++perFloor[at];
    }
    using C = CafeType;
    const std::map<std::pair<CafeType, int>, int> expected = {
        {{C::Cafe0, 0}, 25}, {{C::Cafe0, 1}, 13}, {{C::Cafe0, 2}, 13}, {{C::Cafe1, 0}, 21}, {{C::Cafe1, 1}, 8},
        {{C::Cafe1, 2}, 8},  {{C::Cafe2, 0}, 18}, {{C::Cafe2, 1}, 7},  {{C::Cafe2, 2}, 7},
    };
    // Comparing whole maps also catches a floor that should not exist. The nine counts add up to
    // the 120 above: 51 for Cafe0, 37 for Cafe1 and 32 for Cafe2.
    EXPECT_EQ(perFloor, expected);
}

TEST_F(CafeFacilityTest, EverySlotsAlternativesAreConsecutiveOnTheSameFloor) {
    for (const auto& f : Facilities().Value()) {
        SCOPED_TRACE(std::string(Name(f->type)) + " floor " + std::to_string(f->floor));
        EXPECT_EQ(f->use, f->type == FacilityType::Bg00);
        // The first digit of a facility's name is its cafe.
        const std::string_view name = Name(f->type);
        // The digit sits second from the end: TableDeco11 gives '1' - '0' = 1, which must be
        // Cafe1.
        EXPECT_EQ(name[name.size() - 2] - '0', static_cast<int>(f->cafeType));
        for (int i = 0; i < f->options; ++i) {
            // Alternatives are reached by adding to the enum number, so a slot's types must stay
            // adjacent in the enum. With two options, first + 0 must have idx 0 and first + 1 must
            // have idx 1, both on this floor.
            const auto other = static_cast<FacilityType>(static_cast<int>(f->FirstOfSlot()) + i);
            const auto alt = Facilities().GetFacilityInfo(other, f->cafeType, f->floor);
            ASSERT_TRUE(alt) << Name(other);
            EXPECT_EQ(alt->idx, i);
            EXPECT_EQ(alt->options, f->options);
        }
    }
}

TEST_F(CafeFacilityTest, LookupsFindOnlyWhatExists) {
    using F = FacilityType;
    using C = CafeType;
    struct Row { F type; C cafe; int floor; bool found; int price; bool use; };
    const Row rows[] = {
        {F::Bg00, C::Cafe0, 1, true, 0, true},        {F::Bg01, C::Cafe0, 2, true, 1000, false},
        {F::Bg00, C::Cafe1, 0, false, 0, false},      {F::Chair00, C::Cafe0, 1, false, 0, false},
        {F::Chair01, C::Cafe0, 0, true, 300, false},  {F::TableDeco11, C::Cafe1, 2, true, 1000, false},
        {F::TableDeco10, C::Cafe1, 1, true, 700, false}, {F::WindowDeco22, C::Cafe2, 1, true, 1400, false},
        {F::AboveCounter11, C::Cafe1, 0, true, 1000, false}, {F::DoorUpper21, C::Cafe2, 1, false, 0, false},
    };
    for (const Row& r : rows) {
        const auto f = Facilities().GetFacilityInfo(r.type, r.cafe, r.floor);
        ASSERT_EQ(static_cast<bool>(f), r.found) << Name(r.type) << " " << r.floor;
        // For a row that must not be found, the price and use columns are fillers and are not
        // compared.
        if (!f) continue;
        EXPECT_EQ(f->price, r.price) << Name(r.type);
        EXPECT_EQ(f->use, r.use) << Name(r.type);
    }
}

TEST_F(CafeFacilityTest, CafesBaristasAndUpgradeCosts) {
    const auto& cafes = Singleton<CafeDataMng>::Instance();
    struct CafeRow { CafeType type; int price; };
    for (const CafeRow& r : {CafeRow{CafeType::Cafe0, 0}, CafeRow{CafeType::Cafe1, 10000}, CafeRow{CafeType::Cafe2, 40000}}) {
        const auto c = cafes.GetCafeInfo(r.type);
        EXPECT_EQ(c->price, r.price);
        EXPECT_EQ(c->tableCount, 5);
        EXPECT_EQ(c->seatCount, 2);
        // No upgrade done yet, out of two; the last test walks the same count up to its limit.
        EXPECT_EQ(c->upgrade, UpgradeInfo(0, 2));
    }
    const auto& employees = Singleton<EmployeeMng>::Instance();
    struct EmployeeRow { EmployeeType type; int level, price; };
    for (const EmployeeRow& r : {EmployeeRow{EmployeeType::A, 1, 0}, EmployeeRow{EmployeeType::B, 2, 2000},
                                 EmployeeRow{EmployeeType::C, 3, 3000}, EmployeeRow{EmployeeType::D, 4, 4000}}) {
        EXPECT_EQ(employees.GetEmployeeInfo(r.type)->level, r.level);
        EXPECT_EQ(employees.GetEmployeeInfo(r.type)->price, r.price);
    }
    const auto& upgrades = Singleton<UpgradeMng>::Instance();
    struct CostRow { CafeType type; int step, cost; };
    for (const CostRow& r : {CostRow{CafeType::Cafe0, 0, 3000}, CostRow{CafeType::Cafe0, 1, 4000},
                             CostRow{CafeType::Cafe1, 0, 10000}, CostRow{CafeType::Cafe1, 1, 15000},
                             CostRow{CafeType::Cafe2, 0, 30000}, CostRow{CafeType::Cafe2, 1, 40000}})
        EXPECT_EQ(upgrades.Cost(r.type, r.step), r.cost);
    // Steps count from 0, so two upgrades use costs 0 and 1. Step 2 throws instead of returning a
    // price.
    EXPECT_THROW(upgrades.Cost(CafeType::Cafe0, 2), RecordError);
}

TEST_F(CafeFacilityTest, UpgradeStopsAtMax) {
    Cafe cafe = *Singleton<CafeDataMng>::Instance().GetCafeInfo(CafeType::Cafe1);
    EXPECT_TRUE(cafe.Upgrade());
    EXPECT_TRUE(cafe.Upgrade());
    // A refused upgrade reports false and leaves the count at 2.
    EXPECT_FALSE(cafe.Upgrade());
    EXPECT_EQ(cafe.upgrade.Count(), 2);
}

}  // namespace
}  // namespace game
