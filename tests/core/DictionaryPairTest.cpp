/*
 * Checks the order in which Dictionary gives its entries, and the equality and hash of Pair.
 * Dictionary walks its slots, so a key that takes over a freed slot shows up in the middle instead
 * of at the end. Pair's hash is held to one exact 32-bit formula, and std::hash has to give the
 * same number.
 */
#include "core/Dictionary.h"

#include <gtest/gtest.h>

#include "content/FacilityTypes.h"
#include "content/MenuTypes.h"
#include "core/Pair.h"

namespace game {
namespace {

std::vector<int> Keys(const Dictionary<int, char>& d) {
    std::vector<int> keys;
    d.ForEach([&](int k, char) { keys.push_back(k); });
    return keys;
}

TEST(Dictionary, EnumeratesInInsertionOrderAndReusesTheLastFreedSlot) {
    Dictionary<int, char> d;
    for (int k : {5, 1, 9, 3}) d.Set(k, 'a');
    EXPECT_EQ(Keys(d), (std::vector<int>{5, 1, 9, 3}));
    d.Set(1, 'b');  // replacing keeps the place
    EXPECT_EQ(Keys(d), (std::vector<int>{5, 1, 9, 3}));
    EXPECT_EQ(*d.Find(1), 'b');
    // The slots go from 5,1,9,3 to 5,_,_,3. The free ones are then used last freed first: 7 takes
    // the third, 8 the second, and 4 is appended.
    d.Remove(1);
    d.Remove(9);
    EXPECT_EQ(d.Count(), 2u);
    d.Set(7, 'c');  // takes 9's slot, freed last
    d.Set(8, 'd');  // then 1's
    d.Set(4, 'e');  // then the end
    EXPECT_EQ(Keys(d), (std::vector<int>{5, 8, 7, 3, 4}));
    EXPECT_FALSE(d.Remove(42));
    EXPECT_EQ(d.Find(9), nullptr);
}

TEST(Pair, EqualByValueAndOnlyWithTheSameTypeArguments) {
    const Pair<FacilityType, int> a(FacilityType::Chair01, 0);
    const Pair<FacilityType, int> b(FacilityType::Chair01, 0);
    const Pair<FacilityType, int> other(FacilityType::Chair01, 1);
    // Holds the same numbers as a, 3 and 0, but in another enum. The static_assert below keeps
    // that true if the enum is reordered.
    const Pair<MenuType, int> sameNumbers(static_cast<MenuType>(3), 0);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(other));
    static_assert(static_cast<int>(FacilityType::Chair01) == 3);
    EXPECT_FALSE(a.Equals(sameNumbers));
}

TEST(Pair, HashIsLeftTimes397XorRightIn32Bits) {
    struct Row { int32_t left, right, hash; };
    // The product wraps in 32 bits, so it is worked out unsigned: 2147483647 * 397 leaves
    // 2147483251, and ^ 5 makes it 2147483254. For 62 and 2 the hash is 24614 ^ 2 = 24612.
    const Row rows[] = {
        {62, 2, (62 * 397) ^ 2},
        {0, 0, 0},
        {1, -1, 397 ^ -1},
        {2147483647, 5, static_cast<int32_t>(static_cast<uint32_t>(2147483647) * 397u) ^ 5},
    };
    for (const Row& r : rows) EXPECT_EQ((Pair<int32_t, int32_t>(r.left, r.right).GetHashCode()), r.hash);
    EXPECT_EQ((Pair<FacilityType, int32_t>(FacilityType::Bg00, 2).GetHashCode()), (62 * 397) ^ 2);
    using Key = Pair<FacilityType, int32_t>;
    EXPECT_EQ(std::hash<Key>{}(Key(FacilityType::Bg00, 2)), static_cast<std::size_t>((62 * 397) ^ 2));
}

}  // namespace
}  // namespace game
