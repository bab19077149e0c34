#include "ui/FriendUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GameTest.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace game::test {

class FriendUITest : public GameTest {};

// A friend not met shows its dark face and how many of its ten items the player holds; a met friend's
// large face is centred on the given spot of its parent, whatever the parent's own place.
TEST_F(FriendUITest, FacesShowTheRightPictureCountAndPlace) {
    engine::World world;
    ui::FriendUI* dark = ui::FriendUI::BuildDarkFace(FriendType::Rabbit, 7);
    EXPECT_FALSE(dark->info);
    EXPECT_EQ(dark->Object().GetComponent<engine::Image>()->Sprite(), "img/friend/darkface/Rabbit");
    engine::GameObject* count = dark->Object().Find("count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetComponent<engine::Text>()->GetText(), "7 / 10");
    // The count is centred on the card's bottom strip, wherever the card is placed.
    dark->Object().SetAnchoredPos({404, -596});
    const engine::Rect card = dark->Object().WorldRect(), label = count->WorldRect();
    EXPECT_NEAR(label.Center().x, card.x + 150, 0.01);
    EXPECT_NEAR(label.Center().y, card.y + card.h - 330, 0.01);

    engine::GameObject* panel = world.CreateObject("Panel");
    panel->SetSize({1000, 1000});
    panel->SetAnchoredPos({120, -40});
    auto dog = std::make_shared<Friend>();
    dog->type = FriendType::Dog;
    ui::FriendUI* face = ui::FriendUI::BuildFace(dog, {300, 500}, panel);
    EXPECT_EQ(face->info, dog);
    EXPECT_EQ(face->Object().Parent(), panel);
    EXPECT_EQ(face->Object().Tag(), "char");
    EXPECT_EQ(face->Object().GetComponent<engine::Image>()->Sprite(), "img/friend/face/Dog");
    const engine::Vec2 at = face->Object().WorldPosition();
    EXPECT_FLOAT_EQ(at.x, 300);
    EXPECT_FLOAT_EQ(at.y, 500);
}

}  // namespace game::test
