// Every round button of every shipped scene is drawn round: a button whose picture is about as wide
// as it is high (an arrow, a close cross, a round icon) keeps the picture's proportions, since a
// circle drawn into a taller or wider box turns into an egg. Long pill-shaped buttons may stretch.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/ShippedGameTest.h"
#include "cafe/GameState.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;

class ButtonShapeTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        cafe::GameState::SkipCafeHelp();
    }
};

// Width over height of a shipped SVG picture, from its declared size as the game reads it; none for
// another kind of file.
std::optional<double> PictureAspect(const std::string& sprite) {
    std::ifstream file(fs::path(BERRY_ASSETS_DIR) / (sprite + ".svg"));
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    const auto size = engine::Resources::NativeSizeOfData(text.str(), ".svg");
    if (!size || size->x <= 0 || size->y <= 0) return std::nullopt;
    return size->x / size->y;
}

// A picture this close to square is round or square by design.
bool Round(double aspect) { return aspect > 0.8 && aspect < 1.25; }

TEST_F(ButtonShapeTest, EveryRoundButtonPictureKeepsItsProportions) {
    int round = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(BERRY_ASSETS_DIR) / "scene")) {
        const std::string scene = entry.path().stem().string();
        SCOPED_TRACE(scene);
        engine::World world;
        ASSERT_TRUE(world.LoadSceneNow(scene));
        Frames(world);
        for (engine::Button* button : world.FindAll<engine::Button>(true)) {
            const engine::GameObject& o = button->Object();
            const auto* image = o.GetComponent<engine::Image>();
            if (!image || image->Sprite().empty() || image->PreservesAspect()) continue;
            const std::optional<double> picture = PictureAspect(image->Sprite());
            if (!picture || !Round(*picture)) continue;
            const engine::Rect r = o.WorldRect();
            if (r.w <= 0 || r.h <= 0) continue;
            ++round;
            const double drawn = r.w / r.h;
            EXPECT_LT(std::abs(drawn / *picture - 1), 0.1)
                << "'" << o.Path() << "' draws " << image->Sprite() << " (" << *picture << " wide per high) in a box "
                << r.w << " x " << r.h;
        }
    }
    // Arrows and close buttons are on every screen.
    EXPECT_GT(round, 20);
}

}  // namespace
