// Every round button of every shipped scene is drawn round: a button whose picture is about as wide
// as it is high (an arrow, a close cross, a round icon) keeps the picture's proportions, since a
// circle drawn into a taller or wider box turns into an egg. Pills, cards and panels may be drawn a
// little off their pictures' proportions, never far: their round ends and corners would show it.

#include <gtest/gtest.h>

#include <algorithm>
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
    ForEachScene([&](const std::string&, engine::World& world) {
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
    });
    // Arrows and close buttons are on every screen.
    EXPECT_GT(round, 20);
}

// The pictures drawn to whatever size they are given: the lake's rope to the length it hangs, the
// tutorial's ring round whatever it points at, a value bar's fill to the value's share.
bool MadeToStretch(const std::string& sprite) {
    return sprite == "img/find/rope" || sprite == "img/tutorial/ring" || sprite.starts_with("img/villa/fill/");
}

// Width over height of the box `o` draws its picture in, in its own turn: a hand turned on its side
// is still drawn in its proportions.
double DrawnAspect(const engine::GameObject& o) {
    engine::Vec2 size = o.Size();
    for (const engine::GameObject* p = &o; p; p = p->Parent()) {
        size.x *= std::abs(p->LocalScale().x);
        size.y *= std::abs(p->LocalScale().y);
    }
    return size.y > 0 ? size.x / size.y : 0;
}

// Every picture of every shipped scene, hidden ones too, is drawn close to its own proportions: a
// pill's round ends pulled into ovals, a card's corners flattened or a panel's band squeezed are
// plain to see, so a button, a card or a panel drawn at another shape needs a picture of that shape.
TEST_F(ButtonShapeTest, EveryPictureIsDrawnCloseToItsOwnProportions) {
    constexpr double kMostOff = 1.3;
    int checked = 0;
    ForEachScene([&](const std::string&, engine::World& world) {
        for (engine::Image* image : world.FindAll<engine::Image>(true)) {
            const std::string& sprite = image->Sprite();
            if (sprite.empty() || image->PreservesAspect() || MadeToStretch(sprite)) continue;
            const std::optional<double> picture = PictureAspect(sprite);
            const double drawn = DrawnAspect(image->Object());
            if (!picture || drawn <= 0) continue;
            ++checked;
            const double off = std::max(drawn / *picture, *picture / drawn);
            EXPECT_LE(off, kMostOff) << "'" << image->Object().Path() << "' draws " << sprite << " (" << *picture
                                     << " wide per high) " << off << " times out of shape, at "
                                     << image->Object().Size().x << " x " << image->Object().Size().y;
        }
    });
    // The map alone brings dozens of buttons and cards to every screen.
    EXPECT_GT(checked, 500);
}

}  // namespace

