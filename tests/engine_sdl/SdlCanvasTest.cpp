#include "engine/sdl/SdlCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Log.h"
#include "engine/sdl/SdlHeadlessBackend.h"

using engine::Color;
using engine::ImageDraw;
using engine::LogCapture;
using engine::Rect;
using engine::sdl::SdlHeadlessBackend;
using sdltest::Near;

namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kGrey{128, 128, 128, 255};

class SdlCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { sdltest::UseTestData(); }
    SdlHeadlessBackend backend{{400, 300}};
    engine::Canvas& canvas = backend.GetCanvas();
};

}  // namespace

TEST_F(SdlCanvasTest, ClearFillsTheCanvasAndYPointsUp) {
    canvas.Clear(kGrey);
    canvas.DrawImage({"", {0, 0, 10, 10}, Color{255, 0, 0, 255}});  // lower-left corner
    EXPECT_TRUE(Near(backend.Pixel(5, 5), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(backend.Pixel(5, 295), kGrey));
    EXPECT_TRUE(Near(backend.Pixel(395, 150), kGrey));
    EXPECT_EQ(canvas.Size(), (engine::Vec2{400, 300}));
}

TEST_F(SdlCanvasTest, SvgIsRasterisedCrisplyAtEachSizeItIsDrawn) {
    // Square.svg: white, with a black square over its middle half.
    struct Row { float side; };
    for (const Row r : {Row{40}, Row{200}}) {
        canvas.Clear(kGrey);
        canvas.DrawImage({"img/Square", {100, 50, r.side, r.side}});
        const int edge0 = static_cast<int>(r.side / 4), edge1 = static_cast<int>(r.side * 3 / 4);
        for (int i : {edge0, edge1 - 1}) {  // just inside the black square, both sides
            EXPECT_TRUE(Near(backend.Pixel(100 + i, 50 + r.side / 2), kBlack, 8)) << r.side << " at " << i;
            EXPECT_TRUE(Near(backend.Pixel(100 + r.side / 2, 50 + i), kBlack, 8)) << r.side << " at " << i;
        }
        for (int i : {edge0 - 1, edge1}) {  // just outside it
            EXPECT_TRUE(Near(backend.Pixel(100 + i, 50 + r.side / 2), kWhite, 8)) << r.side << " at " << i;
        }
        EXPECT_TRUE(Near(backend.Pixel(99, 50 + r.side / 2), kGrey));
        EXPECT_TRUE(Near(backend.Pixel(100 + r.side, 50 + r.side / 2), kGrey));
    }
    const engine::sdl::SdlCanvas& sdlCanvas = backend.GetSdlCanvas();
    EXPECT_EQ(sdlCanvas.Images().Decodes(), 2);
    canvas.DrawImage({"img/Square", {0, 0, 40, 40}});
    canvas.DrawImage({"img/Square", {10, 10, 200, 200}});
    EXPECT_EQ(sdlCanvas.Images().Decodes(), 2) << "each size is rasterised once";
}

TEST_F(SdlCanvasTest, SvgDrawnOutOfProportionFillsItsRect) {
    canvas.Clear(kGrey);
    canvas.DrawImage({"img/Square", {0, 0, 200, 100}});
    EXPECT_TRUE(Near(backend.Pixel(52, 50), kBlack, 8));
    EXPECT_TRUE(Near(backend.Pixel(147, 50), kBlack, 8));
    EXPECT_TRUE(Near(backend.Pixel(47, 50), kWhite, 8));
    EXPECT_TRUE(Near(backend.Pixel(100, 22), kWhite, 8));
    EXPECT_TRUE(Near(backend.Pixel(100, 77), kWhite, 8));
    EXPECT_TRUE(Near(backend.Pixel(199, 99), kWhite, 8));
    EXPECT_TRUE(Near(backend.Pixel(201, 50), kGrey));
}

TEST_F(SdlCanvasTest, PngAndJpegAreDrawnScaledIntoTheirRect) {
    canvas.Clear(kGrey);
    canvas.DrawImage({"img/Halves", {0, 0, 80, 80}});
    canvas.DrawImage({"img/Green", {100, 0, 50, 50}});
    EXPECT_TRUE(Near(backend.Pixel(10, 40), {255, 0, 0, 255}, 4));
    EXPECT_TRUE(Near(backend.Pixel(70, 40), {0, 0, 255, 255}, 4));
    EXPECT_TRUE(Near(backend.Pixel(125, 25), {0, 200, 0, 255}, 8));
}

TEST_F(SdlCanvasTest, ColourTintsAndFadesPicturesAndBoxes) {
    struct Row { const char* sprite; Color tint; Color seen; };
    const Row rows[] = {
        {"img/White", {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"img/White", {0, 255, 0, 128}, {0, 128, 0, 255}},  // half-faded over black
        {"img/White", {255, 255, 255, 0}, kBlack},           // fully faded: nothing
        {"", {0, 0, 255, 255}, {0, 0, 255, 255}},
        {"", {200, 100, 50, 128}, {100, 50, 25, 255}},
        {"img/Halves", {0, 0, 255, 255}, kBlack},  // red half tinted blue has nothing left
    };
    for (const Row& r : rows) {
        canvas.Clear(kBlack);
        canvas.DrawImage({r.sprite, {10, 10, 40, 40}, r.tint});
        EXPECT_TRUE(Near(backend.Pixel(20, 30), r.seen, 3)) << r.sprite << " tint " << int(r.tint.r) << "," << int(r.tint.g) << "," << int(r.tint.b) << "," << int(r.tint.a);
    }
}

TEST_F(SdlCanvasTest, MirroringAndRotationTurnThePicture) {
    canvas.Clear(kGrey);
    canvas.DrawImage({"img/Halves", {80, 0, -80, 80}});  // mirrored: blue on the left
    EXPECT_TRUE(Near(backend.Pixel(10, 40), {0, 0, 255, 255}, 4));
    EXPECT_TRUE(Near(backend.Pixel(70, 40), {255, 0, 0, 255}, 4));

    // A quarter turn counter-clockwise (y up) brings the left (red) half to the bottom.
    canvas.Clear(kGrey);
    canvas.DrawImage({"img/Halves", {100, 100, 80, 80}, kWhite, 90});
    EXPECT_TRUE(Near(backend.Pixel(140, 110), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(Near(backend.Pixel(140, 170), {0, 0, 255, 255}, 10));

    // A box turned 45 degrees covers its centre and the middle of its edges' far side, not its corners.
    canvas.Clear(kGrey);
    canvas.DrawImage({"", {100, 100, 100, 100}, Color{255, 0, 0, 255}, 45});
    EXPECT_TRUE(Near(backend.Pixel(150, 150), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(backend.Pixel(150, 195), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(backend.Pixel(198, 150), {255, 0, 0, 255}));
    for (auto [x, y] : {std::pair{103, 103}, {196, 103}, {103, 196}, {196, 196}}) EXPECT_TRUE(Near(backend.Pixel(x, y), kGrey)) << x << "," << y;
}

TEST_F(SdlCanvasTest, MissingOrUnreadablePictureDrawsThePlaceholderAndLogsOnce) {
    for (const char* sprite : {"img/NoSuchPicture", "img/Broken"}) {
        LogCapture log;
        for (int frame = 0; frame < 3; ++frame) {
            canvas.Clear(kGrey);
            canvas.DrawImage({sprite, {100, 100, 64, 64}, Color{0, 255, 0, 255}});
        }
        EXPECT_TRUE(Near(backend.Pixel(110, 150), {255, 0, 255, 255}, 8)) << sprite << ": magenta, untinted";
        EXPECT_TRUE(Near(backend.Pixel(132, 132), {32, 32, 32, 255}, 40)) << sprite << ": dark cross in the middle";
        int missing = 0;
        for (const auto& line : log.Lines()) missing += line.find(std::string("missing sprite '") + sprite + "'") != std::string::npos;
        EXPECT_EQ(missing, 1) << sprite;
    }
}

TEST_F(SdlCanvasTest, ClipsNestAsIntersections) {
    const Color red{255, 0, 0, 255};
    canvas.Clear(kGrey);
    canvas.PushClip({0, 0, 200, 200});
    canvas.PushClip({100, 100, 200, 200});
    canvas.DrawImage({"", {0, 0, 400, 300}, red});
    canvas.PopClip();
    EXPECT_TRUE(Near(backend.Pixel(150, 150), red));
    EXPECT_TRUE(Near(backend.Pixel(50, 150), kGrey));
    EXPECT_TRUE(Near(backend.Pixel(250, 150), kGrey));
    EXPECT_TRUE(Near(backend.Pixel(150, 250), kGrey));
    canvas.DrawImage({"", {0, 0, 400, 300}, Color{0, 0, 255, 255}});  // back to the outer clip
    EXPECT_TRUE(Near(backend.Pixel(50, 50), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(backend.Pixel(250, 50), kGrey));
    canvas.PopClip();

    canvas.Clear(kGrey);
    canvas.PushClip({0, 0, 50, 50});
    canvas.PushClip({100, 100, 50, 50});  // no overlap: nothing gets through
    canvas.DrawImage({"", {0, 0, 400, 300}, red});
    canvas.PopClip();
    canvas.PopClip();
    EXPECT_FALSE(sdltest::FindInk(backend, {0, 0, 400, 300}, kGrey).Any());

    // Pictures are clipped too.
    canvas.Clear(kGrey);
    canvas.PushClip({0, 0, 150, 300});
    canvas.DrawImage({"img/Square", {100, 100, 100, 100}});
    canvas.PopClip();
    EXPECT_TRUE(Near(backend.Pixel(140, 150), kBlack, 8));
    EXPECT_TRUE(Near(backend.Pixel(149, 150), kBlack, 8));
    EXPECT_TRUE(Near(backend.Pixel(150, 150), kGrey));

    LogCapture log;
    canvas.PopClip();
    EXPECT_TRUE(log.Contains("PopClip without"));
}

// A picture with no transparent pixel is copied without blending, decided once when its texture is
// made; the frame it draws is the same, pixel for pixel and alpha included, as when every picture is
// blended. The frame mixes what could tell them apart: pictures over a patterned ground, scaled,
// out of proportion, mirrored, turned, faded, tinted, clipped and hanging off the canvas.
TEST_F(SdlCanvasTest, OpaquePicturesAreCopiedAndDrawTheSameFrameAsBlended) {
    engine::sdl::SdlCanvas& sdlCanvas = backend.GetSdlCanvas();
    const Color tint{200, 150, 90, 255};
    const ImageDraw frame[] = {
        {"", {0, 0, 400, 300}, Color{40, 90, 60, 255}},
        {"", {30, 20, 300, 200}, Color{250, 40, 40, 120}},  // a faded box: a ground that blending would show
        {"img/Dot", {0, 0, 400, 300}},
        {"img/Square", {10, 10, 100, 100}},             // at its own size
        {"img/Square", {120, 10, 130, 70}},             // out of proportion
        {"img/Square", {380, 120, 60, 60}},             // hanging off the right edge
        {"img/Square", {-20, 200, 70, 50}},             // off the left edge, scaled
        {"img/Square", {260, 200, -90, 80}},            // mirrored
        {"img/Square", {150, 150, 80, -80}},            // upside down
        {"img/Square", {300, 20, 70, 70}, kWhite, 30},  // turned
        {"img/Square", {40, 130, 60, 60}, Color{255, 255, 255, 128}},  // faded
        {"img/Square", {110, 200, 50, 50}, tint},       // tinted
        {"img/Halves", {200, 100, 80, 80}},             // a PNG scaled up
        {"img/Halves", {280, 100, -40, 40}, tint},      // mirrored and tinted
        {"img/Green", {330, 230, 60, 60}},              // a JPEG
        {"img/White", {5, 260, 30, 30}, Color{0, 0, 255, 255}},
        {"img/Dot", {100, 100, 120, 120}},              // see-through: blended in both
        {"img/NoSuchPicture", {350, 0, 40, 40}},        // the placeholder
        {"", {60, 60, 40, 40}, Color{10, 20, 30, 255}, 20},  // a solid box, turned
    };
    LogCapture quiet;
    auto draw = [&] {
        canvas.Clear(kBlack);
        canvas.PushClip({0, 0, 390, 290});
        for (const ImageDraw& d : frame) canvas.DrawImage(d);
        canvas.PushClip({200, 100, 60, 60});
        canvas.DrawImage({"img/Square", {180, 80, 100, 100}});  // clipped on every side
        canvas.PopClip();
        canvas.PopClip();
        return sdltest::Pixels(backend, canvas.Size());
    };
    const std::vector<Color> copied = draw();

    // The decision, per texture: the opaque pictures are copied, the see-through one blends.
    struct Made { const char* sprite; int w, h; SDL_BlendMode mode; };
    const Made made[] = {
        {"img/Square", 100, 100, SDL_BLENDMODE_NONE}, {"img/Square", 130, 70, SDL_BLENDMODE_NONE},
        {"img/Halves", 80, 80, SDL_BLENDMODE_NONE},   {"img/Green", 60, 60, SDL_BLENDMODE_NONE},
        {"img/Dot", 120, 120, SDL_BLENDMODE_BLEND},
    };
    const int decodes = sdlCanvas.Images().Decodes();
    std::vector<SDL_Texture*> textures;
    for (const Made& m : made) {
        SDL_Texture* texture = sdlCanvas.Images().Get(m.sprite, m.w, m.h);
        ASSERT_NE(texture, nullptr) << m.sprite;
        SDL_BlendMode mode;
        SDL_GetTextureBlendMode(texture, &mode);
        EXPECT_EQ(mode, m.mode) << m.sprite << " " << m.w << "x" << m.h;
    }
    EXPECT_EQ(sdlCanvas.Images().Decodes(), decodes) << "the same textures as were drawn";

    // Every texture the frame used, set to blend, as if no picture were known to be opaque.
    for (const ImageDraw& d : frame) {
        if (d.sprite.empty()) continue;
        const int w = std::max(1, static_cast<int>(std::lround(std::abs(d.rect.w))));
        const int h = std::max(1, static_cast<int>(std::lround(std::abs(d.rect.h))));
        if (SDL_Texture* t = sdlCanvas.Images().Get(d.sprite, w, h)) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureBlendMode(sdlCanvas.Images().Get("img/Square", 100, 100), SDL_BLENDMODE_BLEND);
    if (SDL_Texture* p = sdlCanvas.Images().Placeholder()) SDL_SetTextureBlendMode(p, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(sdlCanvas.Images().Decodes(), decodes);
    const std::vector<Color> blended = draw();

    const sdltest::FrameDiff diff = sdltest::Compare(copied, blended, static_cast<int>(canvas.Size().x));
    EXPECT_EQ(diff.count, 0) << "first at " << diff.firstX << "," << diff.firstY;
    EXPECT_GT(sdltest::FindInk(backend, {0, 0, 400, 300}, kBlack).count, 90000) << "the frame is drawn";
}
