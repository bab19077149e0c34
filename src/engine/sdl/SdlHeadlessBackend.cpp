/*
 * Wraps an in-memory surface in a software renderer and lets the canvas draw into it. Screenshots
 * and pixel reads take their data straight from that surface, so both flush the renderer first.
 */
#include "engine/sdl/SdlHeadlessBackend.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/PngFile.h"

#include <cmath>
#include <stdexcept>

#include <SDL_image.h>

namespace engine::sdl {
namespace {

SurfacePtr MakeFrame(Vec2 size) {
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!frame) throw std::runtime_error(std::string("headless: cannot make the frame: ") + SDL_GetError());
    return frame;
}

RendererPtr MakeRenderer(SDL_Surface* frame) {
    RendererPtr renderer(SDL_CreateSoftwareRenderer(frame));
    if (!renderer) throw std::runtime_error(std::string("headless: cannot make the software renderer: ") + SDL_GetError());
    // SDL's default for fills is to overwrite; blending makes a fill's alpha count.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return renderer;
}

}  // namespace

// The initialisers rely on the members' declared order: the renderer needs the frame, and the
// canvas needs the renderer and metrics. Destruction runs in reverse, so the surface outlives what
// draws on it.
SdlHeadlessBackend::SdlHeadlessBackend(Vec2 canvasSize)
    : frame(MakeFrame(canvasSize)), renderer(MakeRenderer(frame.get())), canvas(renderer.get(), canvasSize, metrics) {
    // Downloaded pictures are decoded whole before they are kept.
    Resources::SetPictureCheck(&ImageCache::DecodesWhole);
}

bool SdlHeadlessBackend::SaveScreenshot(const std::string& pngPath) {
    // SDL may hold draw calls in a batch; without the flush the file could miss the latest ones.
    SDL_RenderFlush(renderer.get());
    std::string error;
    if (!PngFile::Write(frame.get(), pngPath, error)) {
        Log::Error("screenshot: cannot write " + pngPath + ": " + error);
        return false;
    }
    return true;
}

void SdlHeadlessBackend::ShowNotice(const std::string& title, const std::string& text) {
    Log::Warning("notice: " + title + ": " + text);
}

Color SdlHeadlessBackend::Pixel(int x, int y) {
    SDL_RenderFlush(renderer.get());
    // Surface rows run from the top: with a height of 1920, y 0 reads row 1919.
    const int row = frame->h - 1 - y;
    if (x < 0 || x >= frame->w || row < 0 || row >= frame->h) return Color{0, 0, 0, 255};
    // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
    const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame->pixels) + row * frame->pitch);
    Color c;
    SDL_GetRGBA(line[x], frame->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace engine::sdl
