/*
 * Opens the window with its renderer, and carries each frame from input to screen. PollEvents
 * turns SDL's queue into platform events, the canvas draws through the shared renderer into a
 * canvas-sized frame texture, and Present copies that texture to the window. Between calls the
 * frame texture stays the render target. Drawing and SaveScreenshot both depend on this, so code
 * that changes the target has to put it back.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/PngFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_image.h>

namespace engine::sdl {
namespace {

uint32_t VideoFlags() {
    // Hints that must be in place before the video subsystem starts.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

int Px(float v) { return static_cast<int>(std::lround(v)); }

// A window as tall as most of the usable screen, in the canvas's proportions.
SDL_Point InitialWindowSize(Vec2 canvas) {
    // The canvas's own size stands in if the query leaves the rectangle unfilled. For a 1080x1920
    // canvas and a usable area of 1920x1040, h is 936 and w is 526.5, which gives a 527x936
    // window.
    SDL_Rect usable{0, 0, Px(canvas.x), Px(canvas.y)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float h = std::min(canvas.y, usable.h * 0.9f);
    const float w = std::min(static_cast<float>(usable.w), h * canvas.x / canvas.y);
    return {std::max(1, Px(w)), std::max(1, Px(w * canvas.y / canvas.x))};
}

}  // namespace

// Members are built in the header's order and destroyed in reverse, so canvas, frame and renderer
// go before the window, and the window before video. Keep that order when adding members.
SdlWindowBackend::SdlWindowBackend(Vec2 canvasSize, const std::string& title)
    : canvasSize(canvasSize), video(VideoFlags()), events(canvasSize) {
    if (!video.Ok()) throw std::runtime_error("window: no video: " + video.Error());
    Resources::SetPictureCheck(&ImageCache::DecodesWhole);  // downloaded pictures are decoded whole before they are kept
    const SDL_Point size = InitialWindowSize(canvasSize);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("window: cannot open: ") + SDL_GetError());

    const uint32_t kinds[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_SOFTWARE};
    // A renderer is kept only if it can also draw into a texture; otherwise it is released and the
    // software one is tried. After the last failure it is null, which the check below turns into
    // an exception.
    for (uint32_t kind : kinds) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, kind | SDL_RENDERER_TARGETTEXTURE));
        if (!renderer) continue;
        SDL_RenderSetLogicalSize(renderer.get(), Px(canvasSize.x), Px(canvasSize.y));
        MakeFrameTexture();
        if (frame) break;
        renderer.reset();
    }
    if (!renderer) throw std::runtime_error(std::string("window: no renderer: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    canvas = std::make_unique<SdlCanvas>(renderer.get(), canvasSize, metrics);
    Log::Info("window: " + RendererName() + " renderer");
}

// On success the new texture is left bound as the render target. If creating or binding it fails,
// frame is null, and the constructor gives up on that renderer.
void SdlWindowBackend::MakeFrameTexture() {
    frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Px(canvasSize.x), Px(canvasSize.y)));
    if (!frame) return;
    SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeLinear);
    if (SDL_SetRenderTarget(renderer.get(), frame.get()) != 0) frame.reset();
}

uint32_t SdlWindowBackend::WindowId() const { return SDL_GetWindowID(window.get()); }

std::string SdlWindowBackend::RendererName() const {
    // Zeroed first, so a failed query leaves the name null and the result is "?".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    return info.name ? info.name : "?";
}

std::vector<PlatformEvent> SdlWindowBackend::PollEvents() {
    std::vector<PlatformEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_RENDER_DEVICE_RESET) {
            // Every texture is gone; pictures and text are made again as they are drawn.
            canvas->DropTextures();
            MakeFrameTexture();
            continue;
        }
        if (auto event = events.Translate(e)) out.push_back(*event);
    }
    return out;
}

void SdlWindowBackend::Present() {
    SDL_Renderer* r = renderer.get();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    // Black covers the whole window, including the bars that the copy below does not reach.
    SDL_RenderClear(r);
    SDL_RenderCopy(r, frame.get(), nullptr, nullptr);  // into the letterboxed logical area
    SDL_RenderPresent(r);
    // The next drawing must land in the texture again. Its pixels are not cleared here, so a
    // screenshot taken after Present still finds the frame.
    SDL_SetRenderTarget(r, frame.get());
}

bool SdlWindowBackend::SaveScreenshot(const std::string& pngPath) {
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, Px(canvasSize.x), Px(canvasSize.y), 32, SDL_PIXELFORMAT_ARGB8888));
    // A null rectangle reads the whole current target, which is the frame texture and not the
    // window.
    if (!shot || SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        Log::Error("screenshot: cannot read the frame: " + std::string(SDL_GetError()));
        return false;
    }
    std::string error;
    if (!PngFile::Write(shot.get(), pngPath, error)) {
        Log::Error("screenshot: cannot write " + pngPath + ": " + error);
        return false;
    }
    return true;
}

void SdlWindowBackend::ShowNotice(const std::string& title, const std::string& text) {
    Log::Warning("notice: " + title + ": " + text);
    // The call blocks until the box is closed, so the text is logged before it.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window.get()) != 0)
        Log::Error("cannot show the notice: " + std::string(SDL_GetError()));
}

}  // namespace engine::sdl
