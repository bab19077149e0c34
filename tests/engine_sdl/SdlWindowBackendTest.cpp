/*
 * Runs the window backend on SDL's dummy drivers and checks its three links to the outside: the
 * saved canvas, the event queue, and the mapping from window to canvas positions. Events are
 * pushed onto SDL's own queue and collected with PollEvents, so they take the path of real input.
 * The driver hints are set in SetUp because SDL reads them when a subsystem starts, which has to
 * be after that.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "SdlTestSupport.h"

using engine::Color;
using engine::PlatformEvent;
using engine::sdl::SdlWindowBackend;

namespace {

// SDL's display-less video driver: real windows and events, no screen.
class DummyVideo : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        sdltest::UseTestData();
    }
    // Clears the hints, so later tests in the same process are not left on the dummy drivers.
    void TearDown() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    }
};

}  // namespace

TEST_F(DummyVideo, WindowBackendDrawsAtCanvasSizeAndTakesScreenshots) {
    SdlWindowBackend backend({270, 480});
    backend.GetCanvas().Clear({0, 0, 0, 255});
    backend.GetCanvas().DrawImage({"", {0, 0, 270, 240}, Color{0, 255, 0, 255}});  // lower half
    const auto file = std::filesystem::temp_directory_path() / "berry_sdl_window.png";
    ASSERT_TRUE(backend.SaveScreenshot(file.string()));
    backend.Present();
    engine::sdl::SurfacePtr shot(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 270);
    EXPECT_EQ(shot->h, 480);
    engine::sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
    // Image rows count from the top, so row 400 of 480 lies in the lower half. pitch is in bytes
    // and is divided by 4 to index 32-bit pixels. The mask drops alpha.
    EXPECT_EQ(pixels[400 * argb->pitch / 4 + 10] & 0xFFFFFFu, 0x00FF00u) << "lower half is green";
    EXPECT_EQ(pixels[10 * argb->pitch / 4 + 10] & 0xFFFFFFu, 0x000000u);
    std::filesystem::remove(file);
}

TEST_F(DummyVideo, WindowEventsArriveAsPlatformEvents) {
    SdlWindowBackend backend({270, 480});
    // Emptied first, so that the count of two below covers just the pushed events.
    backend.PollEvents();  // the window's own start-up events
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = backend.WindowId();
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
    // Resets the whole union, so no key fields are left behind in the quit event.
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    const auto events = backend.PollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, PlatformEvent::Kind::BackDown);
    EXPECT_EQ(events[1].kind, PlatformEvent::Kind::Quit);
}

TEST_F(DummyVideo, PointerIsMappedThroughTheLetterboxIntoTheCanvas) {
    SdlWindowBackend backend({270, 480});
    SDL_Window* window = SDL_GetWindowFromID(backend.WindowId());
    SDL_SetWindowSize(window, 1080, 480);  // twice too wide: bars of 405 pixels left and right
    // Lets the resize reach the queue. The poll after it takes those events out before the clicks
    // are counted.
    SDL_PumpEvents();
    backend.PollEvents();
    struct Row { int x, y; engine::Vec2 canvas; };
    // The height still fits at scale 1, so the bars are (1080 - 270) / 2 = 405 wide. Window x 674
    // becomes 674 - 405 = 269, and y 479 becomes 480 - 479 = 1.
    const Row rows[] = {{405, 0, {0, 480}}, {405 + 135, 240, {135, 240}}, {405 + 269, 479, {269, 1}}};
    for (const Row& r : rows) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = backend.WindowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = r.x;
        e.button.y = r.y;
        SDL_PushEvent(&e);
        // Releasing at the same place ends the press, so the next row starts with a new
        // PointerDown.
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
        const auto events = backend.PollEvents();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].kind, PlatformEvent::Kind::PointerDown);
        EXPECT_EQ(events[0].pos, r.canvas) << r.x << "," << r.y;
    }
}
