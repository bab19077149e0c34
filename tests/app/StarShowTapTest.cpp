// The cafe's star stands at the top of every town screen, and a tap on it opens what it counts (the
// friends met and the stories finished) and a second tap closes it, on each screen alike.

#include <gtest/gtest.h>

#include <string>

#include "app/ShippedGameTest.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/StarShow.h"

namespace {

class StarShowTapTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        SeeEveryFirstHelp();
    }
};

// A finger's tap at the centre of `o`, then a frame; false when the touch would reach something else.
bool Tap(engine::World& world, engine::GameObject& o) {
    const engine::Vec2 at = o.WorldRect().Center();
    if (!world.TouchReaches(o, at)) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    world.Step(1.0 / 60);
    return true;
}

TEST_F(StarShowTapTest, EveryTappableStarOpensAndClosesItsCounts) {
    int stars = 0;
    ForEachScene([&](const std::string&, engine::World& world) {
        for (ui::StarShow* show : world.FindAll<ui::StarShow>(false)) {
            engine::GameObject& star = show->Object();
            if (!star.GetComponent<engine::Button>()) continue;  // a star drawn only as a picture
            ++stars;
            SCOPED_TRACE(star.Path());
            engine::GameObject* info = star.Find("Info");
            ASSERT_TRUE(info) << "a tap on the star shows nothing";
            ASSERT_TRUE(Tap(world, star));
            EXPECT_TRUE(info->ActiveInHierarchy());
            for (const char* count : {"Friends", "Progress"}) {
                engine::GameObject* label = info->Find(count);
                ASSERT_TRUE(label);
                EXPECT_NE(label->GetComponent<engine::Text>()->GetText().find('/'), std::string::npos) << count;
            }
            ASSERT_TRUE(Tap(world, star));
            EXPECT_FALSE(info->ActiveInHierarchy());
        }
    });
    EXPECT_GE(stars, 5);  // the cafe, the shop, the part-time jobs, the tree and the villa
}

}  // namespace
