// Every button of every shipped scene can be pressed where it is drawn once its panel is shown: with
// each of its hidden ancestors shown as the game shows them, a touch at its centre reaches it and not
// something drawn in front of it, and it lies on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/SettingMng.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

class ButtonReachTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        SeeEveryFirstHelp();
    }
};

// Why a touch at the button's centre does not press it, or empty when it does.
std::string Blocked(engine::World& world, engine::GameObject& button) {
    const engine::Rect r = button.WorldRect();
    const engine::Vec2 size = world.ScreenSize();
    const engine::Vec2 c = r.Center();
    if (r.w <= 0 || r.h <= 0) return "has no size";
    if (c.x < 0 || c.y < 0 || c.x > size.x || c.y > size.y) return "lies off the screen";
    engine::GameObject* hit = world.HitTest(c);
    if (!hit) return "takes no touch";
    if (hit == &button || button.IsAncestorOf(*hit)) return {};
    return "is covered by '" + hit->Path() + "'";
}

TEST_F(ButtonReachTest, EveryButtonOfEverySceneCanBePressedWhereItIsDrawn) {
    ForEachScene([&](const std::string&, engine::World& world) {
        std::vector<engine::ObjectId> buttons;
        for (engine::Button* b : world.FindAll<engine::Button>(true)) buttons.push_back(b->Object().Id());
        for (engine::ObjectId id : buttons) {
            engine::GameObject* button = id.Get();
            if (!button) continue;
            // Show the button and each hidden panel it sits in, as the game opens them.
            const std::vector<engine::ObjectId> shown = ShowWithAncestors(button);
            // A frame, so that what the panels build when they are shown is in place.
            world.Step(1.0 / 60);
            if ((button = id.Get())) {
                const std::string why = Blocked(world, *button);
                EXPECT_TRUE(why.empty()) << "'" << button->Path() << "' " << why;
            }
            Hide(shown);
        }
    });
}

}  // namespace
