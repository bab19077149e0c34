/*
 * Draws text into a 600 x 400 headless frame and judges it by the pixels that come out. A test
 * clears the canvas to white, draws, then asks FindInk for the bounds of whatever is no longer
 * white. The clear matters wherever a test draws more than once, because old ink would widen the
 * new bounds. Positions are in canvas pixels with y up, so text at the top of a box has the larger
 * y.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/sdl/SdlHeadlessBackend.h"

using engine::Color;
using engine::Rect;
using engine::TextAlign;
using engine::TextStyle;
using engine::sdl::SdlHeadlessBackend;
using sdltest::FindInk;

namespace {

constexpr Color kWhite{255, 255, 255, 255};

class SdlCanvasTextTest : public ::testing::Test {
protected:
    // Runs after the backend member has been built, so this resource root is in place for the
    // draws but not for the backend's constructor.
    void SetUp() override { sdltest::UseTestData(); }
    SdlHeadlessBackend backend{{600, 400}};
    // Refers into backend, so it must stay declared after it: members are initialised in
    // declaration order.
    engine::Canvas& canvas = backend.GetCanvas();
};

}  // namespace

TEST_F(SdlCanvasTextTest, EveryAlignmentPlacesTheTextInItsRect) {
    const Rect box{100, 50, 400, 300};
    struct Row { TextAlign align; float x; float y; };  // where the ink's centre belongs: 0, 0.5 or 1 across the box
    const Row rows[] = {
        {TextAlign::UpperLeft, 0, 1},   {TextAlign::UpperCenter, 0.5f, 1},  {TextAlign::UpperRight, 1, 1},
        {TextAlign::MiddleLeft, 0, 0.5f}, {TextAlign::MiddleCenter, 0.5f, 0.5f}, {TextAlign::MiddleRight, 1, 0.5f},
        {TextAlign::LowerLeft, 0, 0},   {TextAlign::LowerCenter, 0.5f, 0},  {TextAlign::LowerRight, 1, 0},
    };
    for (const Row& r : rows) {
        TextStyle style;
        style.align = r.align;
        canvas.Clear(kWhite);
        canvas.DrawText("HH", style, box, 0);
        const sdltest::Ink ink = FindInk(backend, {0, 0, 600, 400}, kWhite);
        ASSERT_TRUE(ink.Any()) << static_cast<int>(r.align);
        const float slack = 20;  // side bearings and the line's room above and below the capitals
        EXPECT_GE(ink.left, box.x) << static_cast<int>(r.align);
        // right and top are the last inked pixels, not one past them. The box spans x 100 to 499,
        // so 500 would already be outside.
        EXPECT_LT(ink.right, box.x + box.w);
        EXPECT_GE(ink.bottom, box.y);
        EXPECT_LT(ink.top, box.y + box.h);
        const int a = static_cast<int>(r.align);
        if (r.x == 0) {
            EXPECT_LT(ink.left - box.x, slack) << a;
        } else if (r.x == 1) {
            // The last column of the box is 100 + 400 - 1 = 499, so the ink must end somewhere
            // from 480 to 499.
            EXPECT_LT(box.x + box.w - 1 - ink.right, slack) << a;
        } else {
            EXPECT_NEAR(ink.CenterX(), box.x + box.w / 2, 3) << a;
        }
        if (r.y == 1) {
            EXPECT_LT(box.y + box.h - 1 - ink.top, slack) << a;
        } else if (r.y == 0) {
            EXPECT_LT(ink.bottom - box.y, slack) << a;
        } else {
            // Looser than the 3 pixels allowed across: capitals have no descenders, so their ink
            // need not sit in the middle of the line's height.
            EXPECT_NEAR(ink.CenterY(), box.y + box.h / 2, 8) << a;
        }
    }
}

TEST_F(SdlCanvasTextTest, WrappedLinesAreEachAlignedAndTheBlockGrows) {
    TextStyle style;
    style.align = TextAlign::UpperRight;
    const Rect box{50, 0, 300, 400};
    canvas.Clear(kWhite);
    canvas.DrawText("Berry Berry Berry", style, box, 0);  // two words fit a line
    // One letter at a generous width cannot wrap, so this is the height of a single line.
    const float line = backend.GetTextMetrics().PreferredHeight("B", style, 1000);
    // With y up, the first line is the band just under 400 and the second the band below that. The
    // rest of the frame must stay empty, which shows that the text took exactly two lines.
    const sdltest::Ink first = FindInk(backend, {0, 400 - line, 600, line}, kWhite);
    const sdltest::Ink second = FindInk(backend, {0, 400 - 2 * line, 600, line}, kWhite);
    const sdltest::Ink third = FindInk(backend, {0, 0, 600, 400 - 2 * line}, kWhite);
    ASSERT_TRUE(first.Any());
    ASSERT_TRUE(second.Any());
    EXPECT_FALSE(third.Any());
    EXPECT_NEAR(first.right, second.right, 2) << "both lines end at the right edge";
    EXPECT_LT(first.left, second.left) << "the first line holds two words, the second one";
    EXPECT_GT(first.right, box.x + box.w - 15);
}

TEST_F(SdlCanvasTextTest, LeadingSpacesPushTheTextRight) {
    TextStyle style;
    style.align = TextAlign::MiddleLeft;
    int lefts[2];
    for (int i = 0; i < 2; ++i) {
        canvas.Clear(kWhite);
        canvas.DrawText(i == 0 ? "Berry" : "    Berry", style, {0, 0, 600, 400}, 0);
        lefts[i] = FindInk(backend, {0, 0, 600, 400}, kWhite).left;
    }
    // Both draws start from the same left edge, so the difference is the room taken by the four
    // spaces.
    EXPECT_GT(lefts[1] - lefts[0], 20);
}

TEST_F(SdlCanvasTextTest, KoreanDrawsInTheStyleColourAndFade) {
    TextStyle style;
    style.size = 60;
    style.color = {200, 0, 0, 255};
    canvas.Clear(kWhite);
    canvas.DrawText("안녕", style, {0, 0, 600, 400}, 0);
    const sdltest::Ink ink = FindInk(backend, {0, 0, 600, 400}, kWhite);
    ASSERT_GT(ink.count, 300);
    int solid = 0;
    // Counts the fully coloured pixels. Antialiased edges are blended with the white behind them
    // and fall outside the tolerance of 6, so the limit is lower than the one for all ink.
    for (int y = ink.bottom; y <= ink.top; ++y)
        for (int x = ink.left; x <= ink.right; ++x) solid += sdltest::Near(backend.Pixel(x, y), style.color, 6);
    EXPECT_GT(solid, 200) << "glyph strokes carry the style's colour";

    style.color.a = 0;
    canvas.Clear(kWhite);
    canvas.DrawText("안녕", style, {0, 0, 600, 400}, 0);
    EXPECT_FALSE(FindInk(backend, {0, 0, 600, 400}, kWhite).Any());
}

TEST_F(SdlCanvasTextTest, RedrawingTheSameLabelReusesItsTexture) {
    TextStyle style;
    // A reference, so the counts below are read from the live painter after the draws.
    const auto& painter = backend.GetSdlCanvas().Text();
    for (int frame = 0; frame < 5; ++frame) {
        canvas.Clear(kWhite);
        canvas.DrawText("Berry", style, {0, 0, 300, 100}, 0);
        style.color = {static_cast<uint8_t>(frame * 40), 0, 0, 255};  // colour alone needs no new texture
        canvas.DrawText("카페", style, {0, 200, 300, 100}, 0);
    }
    // Ten draws of two labels leave two blocks, although the colour changed from frame to frame.
    EXPECT_EQ(painter.CachedBlocks(), 2u);
    canvas.DrawText("Berry", style, {0, 0, 200, 100}, 0);  // another wrap width
    EXPECT_EQ(painter.CachedBlocks(), 3u);
}
