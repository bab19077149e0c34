#include "tree/TreeMenuSelect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "tree/TreeGame.h"
#include "tree/TreeSceneTest.h"

namespace tree::test {
namespace {

using game::FriendType;
using game::MenuType;

class TreeMenuSelectTest : public TreeSceneTest {
protected:
    void SetUp() override {
        TreeSceneTest::SetUp();
        LoadTree();
        Invite(FriendType::Rabbit, FriendType::Dog, 0);
        ASSERT_TRUE(Tap(std::string(kBoard) + "BtnBasket"));
    }
    std::string Board() const { return std::string(kBoard) + "MenuBoard/"; }
    // Whether the popup, when shown, marks place i as taken.
    bool Mark(int i) const { return world->FindPath(Board() + "MenuSelect/Check/" + std::to_string(i))->ActiveSelf(); }
    TreeMenuSelect* Select() const { return world->FindFirst<TreeMenuSelect>(true); }
};

TEST_F(TreeMenuSelectTest, DrinksTakeSlotsThreeToFiveAndDessertsZeroToTwo) {
    PutOnTable({{MenuType::Americano0, 0}, {MenuType::CafeLatte0, 2}, {MenuType::ChocoCake0, 1}});
    const auto& slots = Select()->menu;
    ASSERT_TRUE(slots[3] && slots[5] && slots[1]);
    EXPECT_EQ(slots[3]->meta->type, MenuType::Americano0);
    EXPECT_EQ(slots[5]->meta->type, MenuType::CafeLatte0);
    EXPECT_EQ(slots[1]->meta->type, MenuType::ChocoCake0);
    EXPECT_FALSE(slots[0] || slots[2] || slots[4]);
    // Marks 0..2 stand for the drinks' places, 3..5 for the desserts'.
    EXPECT_TRUE(Mark(0) && Mark(2) && Mark(4));
    EXPECT_FALSE(Mark(1) || Mark(3) || Mark(5));
}

TEST_F(TreeMenuSelectTest, AMenuGoesOnNoMorePlacesThanTheBasketHolds) {
    // Two chocolate cakes: two places take them, a third says there is none left, for a second.
    PutOnTable({{MenuType::ChocoCake0, 0}, {MenuType::ChocoCake0, 1}});
    ASSERT_TRUE(Tap(Board() + "PagesBasket/PagesBasket(Clone)/ChocoCake0"));
    ASSERT_TRUE(Tap(Board() + "MenuSelect/Place2"));
    EXPECT_FALSE(Select()->menu[2]);
    EXPECT_FALSE(Mark(5));
    EXPECT_TRUE(Shown(Board() + "CantChoose"));
    Run(1.1);
    EXPECT_FALSE(Shown(Board() + "CantChoose"));
    // One strawberry cake: the first place takes it, the second does not.
    ASSERT_TRUE(Tap(Board() + "MenuSelect/BtnClose"));
    ASSERT_TRUE(Tap(Board() + "PagesBasket/PagesBasket(Clone)/StrawberryCake0"));
    ASSERT_TRUE(Tap(Board() + "MenuSelect/Place2"));
    EXPECT_TRUE(Select()->menu[2]);
    EXPECT_FALSE(Shown(Board() + "CantChoose"));
}

TEST_F(TreeMenuSelectTest, TouchingAFilledPlaceEmptiesItWhicheverMenuItHolds) {
    PutOnTable({{MenuType::ChocoCake0, 0}});
    // The strawberry cake's touch on the chocolate cake's place takes the chocolate cake back.
    PutOnTable({{MenuType::StrawberryCake0, 0}});
    EXPECT_FALSE(Select()->menu[0]);
    EXPECT_FALSE(Mark(3));
    PutOnTable({{MenuType::StrawberryCake0, 0}});
    ASSERT_TRUE(Select()->menu[0]);
    EXPECT_EQ(Select()->menu[0]->meta->type, MenuType::StrawberryCake0);
}

TEST_F(TreeMenuSelectTest, TheConfirmTakesExactlyWhatIsOnTheTableOutOfTheBasket) {
    PutOnTable({{MenuType::Americano0, 1}, {MenuType::ChocoCake0, 0}});
    ASSERT_TRUE(Tap(Board() + "BtnTable"));
    EXPECT_EQ(BasketCount(MenuType::Americano0), 1);
    EXPECT_EQ(BasketCount(MenuType::ChocoCake0), 1);
    EXPECT_EQ(BasketCount(MenuType::CafeLatte0), 2);
    EXPECT_EQ(BasketCount(MenuType::StrawberryCake0), 1);
    EXPECT_FALSE(Shown(Board()));
    EXPECT_TRUE(game->IsReady());
    // One table per visit: the basket button no longer opens the board.
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnBasket"));
    EXPECT_FALSE(Shown(Board()));
}

TEST_F(TreeMenuSelectTest, AnEmptyTableTakesNothingAndStartsNoGame) {
    ASSERT_TRUE(Tap(Board() + "BtnTable"));
    EXPECT_EQ(BasketCount(MenuType::Americano0), 2);
    EXPECT_FALSE(Shown(Board()));
    EXPECT_FALSE(game->IsReady());
    EXPECT_FALSE(Shown(std::string(kBoard) + "RythmGame"));
}

TEST_F(TreeMenuSelectTest, AnEmptyBasketSaysSoAndShowsNoPages) {
    ASSERT_TRUE(Tap(Board() + "BtnClose"));
    SetBasket({});
    ASSERT_TRUE(Tap(std::string(kBoard) + "BtnBasket"));
    EXPECT_TRUE(Shown(Board() + "NothingIn"));
    EXPECT_EQ(world->FindPath(Board() + "PagesBasket")->ChildCount(), 0);
}

}  // namespace
}  // namespace tree::test
