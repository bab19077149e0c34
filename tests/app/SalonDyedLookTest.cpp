// A dyed customer shows the colour they were given: in each of a friend's seven dyed looks, drawn as
// the game draws them, a good share of the head is hair in that dye, not hidden under a hat, a crown,
// a beret or the ears. A player tells the colours apart by that hair alone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "content/EnumNames.h"
#include "content/FriendTypes.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/sdl/SdlHeadlessBackend.h"
#include "parttime/SalonPictures.h"

namespace {

// The customer pictures' own size, and the head drawn in them: an ellipse 200 x 176 head units
// placed at 0.96 of a pixel per unit.
constexpr engine::Vec2 kPictureSize{274, 428};
const double kHeadArea = std::numbers::pi * 100 * 88 * 0.96 * 0.96;
// The least share of the head area the dyed hair must cover where it can be seen. A friend with
// nothing on the head shows about a quarter, one framed by long ears and a bow about 15 %; a cap, a
// beret or a crown pulled down over the whole cut left 3 to 11 %.
constexpr double kLeastShare = 0.14;

// The hair dyes by order letter, as the art tools paint them.
struct Dye {
    char letter;
    engine::Color colour;
};
constexpr Dye kDyes[] = {
    {'R', {0xE8, 0x50, 0x5B, 255}}, {'B', {0x4F, 0x86, 0xD9, 255}}, {'P', {0x9A, 0x62, 0xC9, 255}},
    {'Y', {0xF7, 0xD0, 0x46, 255}}, {'O', {0xF5, 0x94, 0x3C, 255}}, {'G', {0x5D, 0xBB, 0x63, 255}},
    {'A', {0x7A, 0x4E, 0x3A, 255}},
};

bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

class SalonDyedLookTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(BERRY_ASSETS_DIR); }

    // Every pixel of `sprite` drawn at its own size on a plain background, row by row.
    std::vector<engine::Color> Draw(const std::string& sprite) {
        engine::World world(kPictureSize);
        engine::GameObject* picture = world.CreateObject("Picture");
        picture->SetAnchors({0, 0}, {0, 0});
        picture->SetPivot({0, 0});
        picture->SetAnchoredPos({0, 0});
        picture->SetSize(kPictureSize);
        picture->AddComponent<engine::Image>()->SetSprite(sprite);
        backend.GetCanvas().Clear({250, 246, 240, 255});
        world.Render(backend.GetCanvas());
        std::vector<engine::Color> pixels;
        for (int y = 0; y < static_cast<int>(kPictureSize.y); ++y)
            for (int x = 0; x < static_cast<int>(kPictureSize.x); ++x) pixels.push_back(backend.Pixel(x, y));
        return pixels;
    }

    engine::sdl::SdlHeadlessBackend backend{kPictureSize};
};

// Hair is what changes colour from look to look: a pixel counts for a look when it has that look's
// dye and, in the next look, the next dye. A scarf or a crown that happens to match a dye is not hair.
TEST_F(SalonDyedLookTest, EveryFriendsDyedHairShowsAroundTheirHat) {
    constexpr int kLooks = static_cast<int>(std::size(kDyes));
    for (int i = 0; i < game::EnumCount<game::FriendType>(); ++i) {
        const auto type = static_cast<game::FriendType>(i);
        SCOPED_TRACE(std::string(game::Name(type)));
        std::vector<std::vector<engine::Color>> looks;
        for (const Dye& dye : kDyes)
            looks.push_back(Draw(std::string(parttime::SalonPictures::kFriendFolder) + "/" +
                                 parttime::SalonPictures::Dyed(type, dye.letter)));
        for (int look = 0; look < kLooks; ++look) {
            const int next = (look + 1) % kLooks;
            int hair = 0;
            for (size_t p = 0; p < looks[look].size(); ++p)
                if (Near(looks[look][p], kDyes[look].colour) && Near(looks[next][p], kDyes[next].colour)) ++hair;
            const double share = hair / kHeadArea;
            EXPECT_GE(share, kLeastShare) << parttime::SalonPictures::Dyed(type, kDyes[look].letter) << " shows "
                                          << hair << " pixels of its dye, " << share * 100 << " % of the head";
        }
    }
}

}  // namespace
