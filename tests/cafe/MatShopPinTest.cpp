// The material shop's selection pin marks the material being bought while its buying panel is open,
// and goes when the player closes that panel.

#include "cafe/MatShopBoard.h"

#include <gtest/gtest.h>

#include "cafe/CafeSceneTest.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace cafe::test {
namespace {

class MatShopPinTest : public CafeSceneTest {};

TEST_F(MatShopPinTest, ThePinGoesWithTheBuyingPanel) {
    LoadCafe();
    ASSERT_TRUE(Tap("Cafe/Hud/BtnMatShop"));
    ASSERT_TRUE(Tap("MatShop/Shop/Strip/Content/Milk"));
    EXPECT_TRUE(world->FindPath("MatShop/Buy")->ActiveSelf());
    EXPECT_NE(world->FindPath("MatShop/Shop/Strip/Content/Milk/check"), nullptr);
    ASSERT_TRUE(Tap("MatShop/Buy/BtnClose"));
    Run(kStep);
    EXPECT_FALSE(world->FindPath("MatShop/Buy")->ActiveSelf());
    EXPECT_EQ(world->FindPath("MatShop/Shop/Strip/Content/Milk/check"), nullptr) << "the pin stayed after the panel closed";
}

}  // namespace
}  // namespace cafe::test
