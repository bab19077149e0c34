/*
 * Checks what the backend offers without a window: a canvas that can be saved as a PNG, an empty
 * event list, and music that tracks its state without sound. The screenshot is read back from disk
 * and compared with what was drawn.
 */
#include "engine/sdl/SdlHeadlessBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <SDL_image.h>

#include "SdlTestSupport.h"
#include "engine/Log.h"

using engine::Color;
using engine::sdl::SdlHeadlessBackend;

namespace {

// The name is fixed, so the caller removes a leftover file before saving and its own file
// afterwards.
std::filesystem::path TempPng(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("berry_sdl_") + name + ".png");
}

}  // namespace

TEST(SdlHeadlessBackend, ScreenshotIsAPngOfTheCanvas) {
    sdltest::UseTestData();
    SdlHeadlessBackend backend({90, 160});
    backend.GetCanvas().Clear({10, 20, 30, 255});
    backend.GetCanvas().DrawImage({"", {0, 0, 45, 160}, Color{250, 200, 0, 255}});  // left half
    const auto file = TempPng("shot");
    std::filesystem::remove(file);
    ASSERT_TRUE(backend.SaveScreenshot(file.string()));

    // Binary mode keeps the line-ending bytes inside the PNG signature unchanged.
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic, 8), "\x89PNG\r\n\x1a\n");

    engine::sdl::SurfacePtr shot(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 90);
    EXPECT_EQ(shot->h, 160);
    // The loader picks a pixel format to suit the file. Converting to a known 32-bit one lets the
    // lambda read a pixel as one uint32_t.
    engine::sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Rows count from the top here, and pitch is the row length in bytes, which may include
    // padding.
    auto pixel = [&](int x, int row) {
        Color c;
        const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + row * argb->pitch);
        SDL_GetRGBA(line[x], argb->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    EXPECT_EQ(pixel(10, 10), (Color{250, 200, 0, 255}));
    EXPECT_EQ(pixel(80, 150), (Color{10, 20, 30, 255}));
    std::filesystem::remove(file);
}

TEST(SdlHeadlessBackend, ScreenshotIntoAMissingFolderFailsWithAReason) {
    SdlHeadlessBackend backend({16, 16});
    engine::LogCapture log;
    EXPECT_FALSE(backend.SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains("screenshot: cannot write /nonexistent-folder/shot.png"));
}

TEST(SdlHeadlessBackend, HasNoEventsAndSilentMusicThatKeepsItsState) {
    SdlHeadlessBackend backend({16, 16});
    EXPECT_TRUE(backend.PollEvents().empty());
    engine::MusicPlayer& music = backend.GetMusic();
    EXPECT_FALSE(music.IsPlaying());
    music.Play("audio/Cafe");
    music.Play("audio/Other");  // already playing: no change
    EXPECT_TRUE(music.IsPlaying());
    // The second Play was ignored, so the first track is still the current one.
    EXPECT_EQ(backend.GetSilentMusic().Track(), "audio/Cafe");
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(backend.GetTextMetrics().PreferredHeight("", {}, 100), 0);
}
