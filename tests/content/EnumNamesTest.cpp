/*
 * Pins the two-way mapping between enum values and their names, and the facts attached to each
 * part-time job. A shared template walks an enum from 0 to its count and sends each value through
 * Name and back through Parse. Separate tables then fix selected numbers, since a round trip alone
 * would still succeed after values were reordered.
 */
#include "content/EnumNames.h"

#include <gtest/gtest.h>

#include "content/FacilityTypes.h"
#include "content/FriendTypes.h"
#include "content/ItemTypes.h"
#include "content/MenuTypes.h"
#include "content/Parttime.h"

namespace game {
namespace {

// Relies on the values of E running from 0 without gaps. If two values shared a name, Parse could
// return only one of them and the other would fail the round trip.
template <class E>
void ExpectEveryNameRoundTrips() {
    for (int i = 0; i < EnumCount<E>(); ++i) {
        const auto value = static_cast<E>(i);
        const std::string_view name = Name(value);
        // A fatal failure leaves this helper only, so the remaining enums in the calling test are
        // still checked.
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(Parse<E>(name), value) << name;
    }
    // One past the last value and one below the first: Name has to check both ends of its range.
    EXPECT_EQ(Name(static_cast<E>(EnumCount<E>())), "");
    EXPECT_EQ(Name(static_cast<E>(-1)), "");
}

TEST(EnumNames, EveryValueHasItsNameAndParsesBack) {
    ExpectEveryNameRoundTrips<CafeType>();
    ExpectEveryNameRoundTrips<EatType>();
    ExpectEveryNameRoundTrips<MaterialType>();
    ExpectEveryNameRoundTrips<MenuType>();
    ExpectEveryNameRoundTrips<ItemOption>();
    ExpectEveryNameRoundTrips<ItemType>();
    ExpectEveryNameRoundTrips<FacilityType>();
    ExpectEveryNameRoundTrips<EmployeeType>();
    ExpectEveryNameRoundTrips<FriendType>();
    ExpectEveryNameRoundTrips<QuestType>();
    ExpectEveryNameRoundTrips<StarType>();
    ExpectEveryNameRoundTrips<Parttime>();
}

TEST(EnumNames, StoredNumbersAreTheDeclaredOnes) {
    struct Row { std::string_view name; int number; int actual; };
    // The numbers are literals on purpose: an enumerator inserted before squirrel04 would move it
    // from 180 to 181 and fail here. Names are spelled exactly as declared, and ItemType has both
    // Squirrel and squirrel04.
    const Row rows[] = {
        {"Lemon", 17, static_cast<int>(*Parse<MaterialType>("Lemon"))},
        {"OrangeCheeseCake2", 41, static_cast<int>(*Parse<MenuType>("OrangeCheeseCake2"))},
        {"OrangeMuffin2", 42, static_cast<int>(*Parse<MenuType>("OrangeMuffin2"))},
        {"Americano0", 1, static_cast<int>(*Parse<MenuType>("Americano0"))},
        {"friend", 0, static_cast<int>(*Parse<ItemOption>("friend"))},
        {"pay", 2, static_cast<int>(*Parse<ItemOption>("pay"))},
        {"Squirrel", 29, static_cast<int>(*Parse<ItemType>("Squirrel"))},
        {"quest", 30, static_cast<int>(*Parse<ItemType>("quest"))},
        {"cat20", 41, static_cast<int>(*Parse<ItemType>("cat20"))},
        {"desertfox00", 61, static_cast<int>(*Parse<ItemType>("desertfox00"))},
        {"squirrel04", 180, static_cast<int>(*Parse<ItemType>("squirrel04"))},
        {"TableMat01", 16, static_cast<int>(*Parse<FacilityType>("TableMat01"))},
        {"TableColor10", 36, static_cast<int>(*Parse<FacilityType>("TableColor10"))},
        {"Bg01", 63, static_cast<int>(*Parse<FacilityType>("Bg01"))},
        {"Raccoon", 26, static_cast<int>(*Parse<FriendType>("Raccoon"))},
        {"Meet", 5, static_cast<int>(*Parse<QuestType>("Meet"))},
        {"Star6", 6, static_cast<int>(*Parse<StarType>("Star6"))},
        {"Salon", 3, static_cast<int>(*Parse<Parttime>("Salon"))},
    };
    for (const Row& r : rows) EXPECT_EQ(r.actual, r.number) << r.name;
}

TEST(EnumNames, ParseRejectsUnknownAndMiscasedNames) {
    EXPECT_FALSE(Parse<MaterialType>("bean"));
    EXPECT_FALSE(Parse<MaterialType>(""));
    EXPECT_FALSE(Parse<ItemType>("Bear00"));
    // A valid name with one more character is refused, so Parse matches the whole text and not a
    // prefix.
    EXPECT_FALSE(Parse<ItemOption>("friend_"));
}

TEST(Parttime, EachJobNeedsItsValueAndCountsItsQuest) {
    // The first four values differ, so reading the wrong member gives a wrong number.
    Status s(1, 2, 3, 4, 85, 0);
    struct Row { Parttime job; int needed; QuestType quest; std::string_view scene; };
    const Row rows[] = {
        {Parttime::Babysitter, 3, QuestType::Babysitter, "babysitter_scene"},
        {Parttime::Sandwich, 4, QuestType::Sandwich, "sandwich_scene"},
        {Parttime::Delivery, 2, QuestType::Delivery, "delivery_scene"},
        {Parttime::Salon, 1, QuestType::Salon, "salon_scene"},
    };
    for (const Row& r : rows) {
        const ParttimeFacts facts = FactsOf(r.job);
        // needed is a pointer to a member of Status, applied here to s. For Salon it must pick the
        // member holding 1, for Sandwich the one holding 4.
        EXPECT_EQ(s.*facts.needed, r.needed) << Name(r.job);
        EXPECT_EQ(facts.quest, r.quest);
        EXPECT_EQ(facts.scene, r.scene);
        // The child's name must equal the enum name, so renaming a job also changes the panel
        // child it refers to.
        EXPECT_EQ(facts.panelChild, Name(r.job));
    }
}

}  // namespace
}  // namespace game
