// The villa's friend list: the friends the star level admits, met ones by their faces and the others by
// dark faces counting their items out of ten; a met face opens the profile, a dark one nothing; the back
// key and the close button put the profile away.

#include "villa/MyFriendsBoard.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "core/StarMng.h"
#include "core/StoreMng.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Image.h"
#include "ui/FriendUI.h"
#include "villa/FriendInfo.h"
#include "villa/VillaSceneTest.h"

namespace villa::test {
namespace {

using game::FriendType;
using game::ItemType;

class MyFriendsBoardTest : public VillaSceneTest {
protected:
    ui::FriendUI* Cell(FriendType type) const {
        for (const auto& ref : world->FindFirst<MyFriendsBoard>(true)->friends)
            if (ui::FriendUI* cell = ref.Get(); cell && cell->Object().Name() == game::Name(type)) return cell;
        return nullptr;
    }
};

TEST_F(MyFriendsBoardTest, FriendsNotMetShowDarkFacesWithTheirItemsOutOfTen) {
    SetRoster({FriendType::Rabbit, FriendType::Dog});
    Give(ItemType::Deer, 3);
    Give(ItemType::Lesser, 12);
    LoadVilla();
    struct Row {
        FriendType type;
        bool met;
        const char* count;
    };
    const Row rows[] = {{FriendType::Rabbit, true, ""}, {FriendType::Dog, true, ""}, {FriendType::Deer, false, "3 / 10"},
                        {FriendType::Lesser, false, "12 / 10"}, {FriendType::Dog6, false, "0 / 10"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(game::Name(row.type)));
        ui::FriendUI* cell = Cell(row.type);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->info != nullptr, row.met);
        EXPECT_EQ(cell->Object().GetComponent<engine::Image>()->Sprite(),
                  std::string(row.met ? "img/friend/face/" : "img/friend/darkface/") + std::string(game::Name(row.type)));
        if (!row.met) {
            EXPECT_EQ(cell->Object().Find("count")->GetComponent<engine::Text>()->GetText(), row.count);
        }
        // A touch opens a met friend's profile; a dark face does nothing.
        ASSERT_TRUE(Tap(cell->ObjectPtr()));
        EXPECT_EQ(Shown(kProfile), row.met);
        EXPECT_EQ(Shown("Villa/ItemBoard"), row.met);
        if (row.met) {
            EXPECT_EQ(Profile()->info, Met(row.type));
            ASSERT_TRUE(Tap("Villa/FriendInfo/BtnClose"));
        }
    }
}

TEST_F(MyFriendsBoardTest, AHigherLevelPagesItsFriendsSixToAPage) {
    auto& star = game::Singleton<game::StoreMng>::Instance().Value().Star();
    star.StarSet(*game::Singleton<game::StarMng>::Instance().Get(game::StarType::Star2));  // 12 friends
    LoadVilla();
    auto* board = world->FindFirst<MyFriendsBoard>(true);
    EXPECT_EQ(board->friends.size(), 12u);
    EXPECT_EQ(board->PageCount(), 2);
    EXPECT_TRUE(Cell(FriendType::Rabbit)->Object().ActiveInHierarchy());
    EXPECT_FALSE(Cell(FriendType::Dog4)->Object().ActiveInHierarchy());
    ASSERT_TRUE(Tap("Villa/FriendsBoard/Next"));
    EXPECT_TRUE(Cell(FriendType::Dog4)->Object().ActiveInHierarchy());
    EXPECT_FALSE(Cell(FriendType::Rabbit)->Object().ActiveInHierarchy());
}

TEST_F(MyFriendsBoardTest, TheBackKeyClosesTheProfileAndOpensTheMap) {
    LoadVilla();
    ASSERT_TRUE(OpenProfile(FriendType::Dog));
    world->SetBackHeld(true);
    Run(kStep);
    world->SetBackHeld(false);
    Run(kStep);
    EXPECT_FALSE(Shown(kProfile));
    EXPECT_FALSE(Shown("Villa/ItemBoard"));
    EXPECT_TRUE(Shown("Map/MapPanel"));
}

}  // namespace
}  // namespace villa::test
