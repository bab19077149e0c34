/*
 * Checks PNG writing by round trip: a generated picture in one of several SDL pixel formats is
 * written to a temporary file, read back with SDL_image, and both sides are turned into RGBA32 and
 * compared pixel by pixel. Reading with a separate library means the test does not depend on the
 * writer's own idea of the format. The remaining tests cover refusals, where the write must return
 * false and put a reason in the error string.
 */
#include "engine/sdl/PngFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include <SDL_image.h>
#include <unistd.h>

#include "engine/sdl/SdlPtr.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::PngFile;
using engine::sdl::SurfacePtr;

// The process id keeps test runs going on at the same time from sharing a file, and the name keeps
// the cases of one run apart.
fs::path TempPng(const std::string& name) {
    return fs::temp_directory_path() / ("berry_png_" + std::to_string(::getpid()) + "_" + name + ".png");
}

// A picture with flat runs (as drawn screens have) beside noise in every channel, alpha included, so a
// filter or byte-order slip shows on most pixels.
SurfacePtr Picture(int w, int h, Uint32 format) {
    SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    // The fixed seed makes the noise the same on every run, so a reported pixel can be found
    // again.
    uint32_t state = 12345;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const bool flat = (x / 8 + y / 4) % 3 == 0;
            // Bytes are stored lowest first, so a flat pixel in row 0 is red 0x40, green 0xff,
            // blue 0xf3, alpha 0xe8. Adding y changes only red, which makes a swapped row visible;
            // at height 160 red reaches 223, so nothing carries into green.
            const uint32_t v = flat ? 0xe8f3ff40u + static_cast<uint32_t>(y) : state;
            for (int c = 0; c < 4; ++c) row[x * 4 + c] = static_cast<uint8_t>(v >> (8 * c));
        }
    }
    if (format == SDL_PIXELFORMAT_RGBA32) return rgba;
    return SurfacePtr(SDL_ConvertSurfaceFormat(rgba.get(), format, 0));
}

SurfacePtr AsRgba(SDL_Surface* s) { return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)); }

// The first pixel, in reading order, where two same-sized RGBA32 surfaces differ; -1 when none.
int FirstDifference(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        // Each surface steps by its own pitch, since row padding may differ between the two.
        const auto* ra = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x)
            if (std::memcmp(ra + x * 4, rb + x * 4, 4) != 0) return y * a->w + x;
    }
    return -1;
}

struct FormatCase {
    const char* name;
    Uint32 format;
    int w, h;
    bool alpha;  // the file keeps an alpha channel
};

class PngFileRoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PngFileRoundTrip, ReadsBackToTheSamePixels) {
    const FormatCase c = GetParam();
    SurfacePtr picture = Picture(c.w, c.h, c.format);
    ASSERT_TRUE(picture);
    const fs::path file = TempPng(c.name);
    std::string error;
    ASSERT_TRUE(PngFile::Write(picture.get(), file.string(), error)) << error;

    SurfacePtr read(IMG_Load(file.string().c_str()));
    // Removed before the checks, so a failed one leaves no file behind; the pixels are already in
    // memory.
    fs::remove(file);
    ASSERT_TRUE(read) << IMG_GetError();
    EXPECT_EQ(read->w, c.w);
    EXPECT_EQ(read->h, c.h);
    EXPECT_EQ(read->format->Amask != 0, c.alpha);
    // The expected side comes from the converted picture, not the first RGBA one, so bits lost
    // going to ARGB4444 or a dropped alpha don't count as differences.
    SurfacePtr want = AsRgba(picture.get()), got = AsRgba(read.get());
    ASSERT_TRUE(want && got);
    const int at = FirstDifference(want.get(), got.get());
    // The index is y * width + x: at width 37, index 80 is x 6, y 2.
    EXPECT_EQ(at, -1) << "first differing pixel at x " << at % c.w << ", y " << at / c.w;
}

// A case's name ends up in both the test name and the file name, so it must be unique and use only
// letters, digits and underscores. An RGB24 row of 37 pixels is 111 bytes, padded to 112.
INSTANTIATE_TEST_SUITE_P(Formats, PngFileRoundTrip,
                         ::testing::Values(
                             // The frames the game draws into (blue first in memory).
                             FormatCase{"argb", SDL_PIXELFORMAT_ARGB8888, 90, 160, true},
                             FormatCase{"rgba_odd", SDL_PIXELFORMAT_RGBA32, 37, 23, true},
                             // Rows of odd width padded out to a whole word.
                             FormatCase{"rgb24_odd", SDL_PIXELFORMAT_RGB24, 37, 23, false},
                             FormatCase{"xrgb_odd", SDL_PIXELFORMAT_RGB888, 1, 5, false},
                             FormatCase{"bgr24_odd", SDL_PIXELFORMAT_BGR24, 33, 9, false},
                             FormatCase{"argb4444", SDL_PIXELFORMAT_ARGB4444, 17, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::string path;
    const char* reason;
};

TEST(PngFile, AFileThatCannotBeWrittenIsAnErrorWithItsReason) {
    SurfacePtr picture = Picture(8, 8, SDL_PIXELFORMAT_ARGB8888);
    const FailureCase cases[] = {
        {"missing folder", "/nonexistent-folder/shot.png", "No such file or directory"},
        {"a folder", fs::temp_directory_path().string(), "Is a directory"},
        {"full disk", "/dev/full", "No space left on device"},
    };
    for (const auto& c : cases) {
        // This device opens normally and fails when data is written, so it reaches a later error
        // than the other rows; systems without it skip the row.
        if (c.path == "/dev/full" && !fs::exists(c.path)) continue;
        std::string error;
        EXPECT_FALSE(PngFile::Write(picture.get(), c.path, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_FALSE(fs::exists("/nonexistent-folder/shot.png"));
}

TEST(PngFile, NoPictureIsAnErrorAndWritesNothing) {
    const fs::path file = TempPng("none");
    // Clears any leftover, so the last check can only find a file made by this call.
    fs::remove(file);
    std::string error;
    EXPECT_FALSE(PngFile::Write(nullptr, file.string(), error));
    EXPECT_NE(error.find("cannot encode the PNG"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
