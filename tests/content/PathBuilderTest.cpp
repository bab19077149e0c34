/*
 * Checks the picture paths built from enum values, and that the pictures named by the catalogues
 * can be found. The first test compares sample paths letter by letter, then builds a path for
 * every item, menu and friend and counts the distinct ones. The second takes the whole list from
 * CataloguePictures and looks each path up under the assets folder.
 */
#include "content/PathBuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CataloguePictures.h"
#include "engine/Resources.h"

using namespace game;

TEST(PathBuilder, BuildsPathsFromDeclaredNames) {
    struct Row {
        std::string built, expected;
    };
    // Letter case depends on the method: BuildPath turns CounterMat10 into countermat10 for the
    // shop, while BuildRoomPath keeps DoorUpper21 as declared. The folder argument differs too:
    // friends take it with its slash ("darkface/"), materials and facilities without.
    const Row rows[] = {
        {PathBuilder::BuildPath(MenuType::IcedAmericano0), "img/menu/IcedAmericano0"},
        {PathBuilder::BuildPath(ItemOption::stat, ItemType::bear00), "img/item/stat/bear00"},
        {PathBuilder::BuildPath(ItemOption::friend_, ItemType::Bear), "img/item/friend/Bear"},
        {PathBuilder::BuildPath(FriendType::Desertfox), "img/friend/base/Desertfox"},
        {PathBuilder::BuildPath(FriendType::Desertfox, "darkface/"), "img/friend/darkface/Desertfox"},
        {PathBuilder::BuildPath(MaterialType::Bean, "same"), "img/material/same/Bean"},
        {PathBuilder::BuildPath(FacilityType::CounterMat10, "cafe1"), "img/cafe/cafe1/shop/countermat10"},
        {PathBuilder::BuildPath(FacilityType::Bg00, "cafe0"), "img/cafe/cafe0/shop/bg00"},
        {PathBuilder::BuildRoomPath(FacilityType::DoorUpper21, "cafe2"), "img/cafe/cafe2/room/DoorUpper21"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.built, r.expected);

    // Distinct values give distinct paths; friend items and stat items live apart.
    std::set<std::string> items, menus, friends;
    // The casts need enum values that run from 0 without gaps. A set drops duplicates, so two
    // values sharing a path would leave it smaller than the enum count.
    for (int i = 0; i < EnumCount<ItemType>(); ++i) {
        const auto type = static_cast<ItemType>(i);
        items.insert(PathBuilder::BuildPath(ItemOption::friend_, type));
        items.insert(PathBuilder::BuildPath(ItemOption::stat, type));
    }
    for (int i = 0; i < EnumCount<MenuType>(); ++i) menus.insert(PathBuilder::BuildPath(static_cast<MenuType>(i)));
    for (int i = 0; i < EnumCount<FriendType>(); ++i) friends.insert(PathBuilder::BuildPath(static_cast<FriendType>(i)));
    EXPECT_EQ(items.size(), 2u * EnumCount<ItemType>());
    EXPECT_EQ(menus.size(), static_cast<size_t>(EnumCount<MenuType>()));
    EXPECT_EQ(friends.size(), static_cast<size_t>(EnumCount<FriendType>()));
}

// Every picture a catalogue entry names is in the assets.
TEST(PathBuilder, EveryCatalogueEntryHasItsPicture) {
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    // Kept in a variable because its size is checked as well: a catalogue left out of the list
    // would cause no failed lookup, only a total below 524.
    const std::vector<std::string> paths = CataloguePictures::All();
    for (const std::string& p : paths) EXPECT_TRUE(engine::Resources::FindImage(p)) << "no picture at " << p;
    // 43 menus, 2 x 18 materials and the badge, 181 items, 4 x 30 friend pictures, 64 facilities in
    // the shop and in the room, 7 stars, 2 x 4 baristas.
    EXPECT_EQ(paths.size(), 43u + 37 + 181 + 120 + 2 * 64 + 7 + 8);
}
