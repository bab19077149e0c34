/*
 * Draws pictures, text and clips through an SDL renderer, turning the y-up coordinates it is given
 * into SDL's y-down pixels. DrawFrame plays a DrawList back into these drawing methods; on a
 * software renderer it can keep the unchanged bottom of the frame in a texture, copy that and play
 * only the commands above it. Prepare, DrawImage and HidesAll work out a picture's box through
 * Target, so they ask the image cache for the same sizes. The drawing methods share the clip stack
 * and the renderer's blend mode, which FillBox changes and puts back.
 */
#include "engine/sdl/SdlCanvas.h"

#include "engine/Log.h"
#include "engine/sdl/TextLayout.h"

#include <cmath>

namespace engine::sdl {
namespace {

// Whole turns such as 360 or -720 count as not turned, so those boxes still snap to pixels.
bool Turned(float rotationDeg) { return std::fmod(rotationDeg, 360.0f) != 0.0f; }

// Rounds the edges, not the width, so that boxes which touch still touch afterwards: x 10.4 with
// width 5.2 covers 10 to 16, and a neighbour starting at 15.6 starts at 16.
SDL_FRect SnapToPixels(const SDL_FRect& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

// Frames in a row the unchanged bottom of the frame must reach past the kept layer before the layer is
// drawn again to hold it: a moment's stillness is not worth a redraw.
constexpr int kSettleFrames = 30;

// Layers pay where the renderer blends pixel by pixel; it must also draw into textures.
bool KeepsLayers(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, Vec2 size, SdlTextMetrics& metrics)
    : renderer(renderer), size(size), images(renderer), text(renderer, metrics), keepsLayers(KeepsLayers(renderer)) {
    // This mode governs fills only; each texture carries its own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// SDL wants the top edge: on a canvas 600 high, a box at y 100 with height 50 starts at 600 - 150
// = 450.
SDL_FRect SdlCanvas::ToScreen(const Rect& rect) const { return {rect.x, size.y - (rect.y + rect.h), rect.w, rect.h}; }

void SdlCanvas::Clear(Color background) {
    // Drops clips left open, from the stack and from the renderer together, so they do not cut
    // what is drawn next.
    clips.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
}

// The colour and alpha stay on the texture, which the caches share between draws, so they are set
// on every call. A null pivot turns the picture about the centre of dst.
void SdlCanvas::Blit(SDL_Texture* texture, const SDL_FRect& dst, float rotationDeg, const SDL_FPoint* pivot, SDL_RendererFlip flip, Color tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // SDL turns clockwise on its y-down screen; ours turns counter-clockwise with y up.
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -rotationDeg, pivot, flip);
}

void SdlCanvas::FillBox(const SDL_FRect& dst, float rotationDeg, Color color) {
    if (!Turned(rotationDeg)) {
        // A solid box is filled, not blended.
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &dst);
        if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    // Corners turned about the centre; on SDL's y-down screen a counter-clockwise turn is negative.
    const float r = -rotationDeg * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    SDL_Vertex corners[4];
    // Corners run clockwise from the top left, so the two triangles below share the diagonal from
    // corner 0 to corner 2.
    const float dx[4] = {-dst.w / 2, dst.w / 2, dst.w / 2, -dst.w / 2};
    const float dy[4] = {-dst.h / 2, -dst.h / 2, dst.h / 2, dst.h / 2};
    // At rotationDeg 90, cs is 0 and sn is -1: the top right corner (w/2, -h/2) moves to (-h/2,
    // -w/2), up and to the left, which is counter-clockwise on screen.
    for (int i = 0; i < 4; ++i) corners[i] = {{cx + dx[i] * cs - dy[i] * sn, cy + dx[i] * sn + dy[i] * cs}, tint, {0, 0}};
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners, 4, triangles, 6);
}

// A negative side means mirrored: x 100 with width -40 becomes x 60 with width 40, flipped
// horizontally. Returns false when nothing is left to draw, which includes a thin box that snaps
// to zero width.
bool SdlCanvas::Target(const ImageDraw& image, SDL_FRect& dst, int& flip) const {
    Rect r = image.rect;
    flip = SDL_FLIP_NONE;
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    dst = ToScreen(r);
    if (!Turned(image.rotationDeg)) dst = SnapToPixels(dst);
    return dst.w > 0 && dst.h > 0;
}

void SdlCanvas::DrawImage(const ImageDraw& image) {
    // Tested before the cache is asked, so an invisible picture is not decoded for nothing.
    if (image.color.a == 0 || ClippedAway()) return;
    SDL_FRect dst;
    int flip;
    if (!Target(image, dst, flip)) return;

    if (image.sprite.empty()) {
        FillBox(dst, image.rotationDeg, image.color);
        return;
    }
    // A turned box is not snapped and can be narrower than half a pixel, hence the minimum of 1.
    const int w = std::max(1, static_cast<int>(std::lround(dst.w)));
    const int h = std::max(1, static_cast<int>(std::lround(dst.h)));
    Color tint = image.color;
    SDL_Texture* texture = images.Get(image.sprite, w, h);
    if (!texture) {
        texture = images.Placeholder();
        // The placeholder keeps its own colours and takes only the fade from the image.
        tint = {255, 255, 255, image.color.a};
    }
    if (!texture) return;
    // A picture made without blending (it has no transparent pixel) still blends when it is faded,
    // or turned, which leaves see-through corners.
    SDL_BlendMode made = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &made);
    const bool blend = made == SDL_BLENDMODE_NONE && (tint.a < 255 || Turned(image.rotationDeg));
    if (blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Blit(texture, dst, image.rotationDeg, nullptr, static_cast<SDL_RendererFlip>(flip), tint);
    // Put back because the cached texture is shared and HidesAll reads this mode as the sign of a
    // picture without transparency.
    if (blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

void SdlCanvas::Prepare(const std::vector<ImageDraw>& frame) {
    std::vector<ImageCache::Wanted> wanted;
    wanted.reserve(frame.size());
    for (const ImageDraw& image : frame) {
        SDL_FRect dst;
        int flip;
        // These skips and the sizes below must match DrawImage's, or textures would be made that
        // no draw asks for. Clips are not known here, so a picture that ends up clipped away is
        // still prepared.
        if (image.sprite.empty() || image.color.a == 0 || !Target(image, dst, flip)) continue;
        wanted.push_back({image.sprite, std::max(1, static_cast<int>(std::lround(dst.w))), std::max(1, static_cast<int>(std::lround(dst.h)))});
    }
    images.Prefetch(wanted);
}

void SdlCanvas::DrawText(const std::string& utf8, const TextStyle& style, const Rect& rect, float rotationDeg) {
    if (utf8.empty() || style.color.a == 0 || ClippedAway()) return;
    const TextPainter::Block block = text.Render(utf8, style, rect.w);
    if (!block.texture) return;
    const SDL_FRect box = ToScreen(rect);
    const float left = box.x + TextLayout::AlignLeft(static_cast<float>(block.width), rect.w, style.align);
    const float top = box.y + TextLayout::AlignTop(block.layoutHeight, rect.h, style.align);
    // Placed on whole pixels at the texture's own size, so unturned text is copied pixel for
    // pixel.
    const SDL_FRect dst{std::round(left), std::round(top), static_cast<float>(block.width), static_cast<float>(block.height)};
    // The pivot is measured from the corner of dst, so text turns about the centre of its rect,
    // not of the text block: with a box from 100 to 300 and dst.x at 120, it is 200 - 120 = 80.
    const SDL_FPoint pivot{box.x + box.w / 2 - dst.x, box.y + box.h / 2 - dst.y};
    Blit(block.texture, dst, rotationDeg, &pivot, SDL_FLIP_NONE, style.color);
}

void SdlCanvas::PushClip(const Rect& rect) {
    const SDL_FRect f = ToScreen(rect);
    const int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
    const SDL_Rect r{x0, y0, static_cast<int>(std::lround(f.x + f.w)) - x0, static_cast<int>(std::lround(f.y + f.h)) - y0};
    // Stays empty when nothing can show, and a clip pushed inside an empty one is empty too.
    // Otherwise each entry is already cut by its parents: 80 to 150 inside 0 to 100 is stored as
    // 80 to 100.
    std::optional<SDL_Rect> next;
    if (r.w > 0 && r.h > 0) {
        if (clips.empty()) {
            next = r;
        } else if (clips.back()) {
            SDL_Rect both;
            if (SDL_IntersectRect(&*clips.back(), &r, &both)) next = both;
        }
    }
    // Pushed even when empty, so each PopClip still removes the clip of its own PushClip.
    clips.push_back(next);
    ApplyClip();
}

void SdlCanvas::PopClip() {
    if (clips.empty()) {
        Log::Error("canvas: PopClip without a matching PushClip");
        return;
    }
    clips.pop_back();
    ApplyClip();
}

void SdlCanvas::ApplyClip() {
    // An empty clip on top leaves the renderer's rectangle as it was, because SDL is given no
    // rectangle for it; DrawImage and DrawText ask ClippedAway before they draw.
    if (clips.empty()) SDL_RenderSetClipRect(renderer, nullptr);
    else if (clips.back()) SDL_RenderSetClipRect(renderer, &*clips.back());
}

// True when the command paints every pixel of the canvas opaquely, so nothing beneath it can show.
// BuildLayer depends on this, as it does not clear the texture first.
bool SdlCanvas::HidesAll(const DrawList::Command& command) {
    const ImageDraw& image = command.image;
    if (command.kind != DrawList::Command::Kind::Image || image.color.a != 255 || Turned(image.rotationDeg) || !clips.empty()) return false;
    SDL_FRect dst;
    int flip;
    if (!Target(image, dst, flip) || dst.x > 0 || dst.y > 0 || dst.x + dst.w < size.x || dst.y + dst.h < size.y) return false;
    if (image.sprite.empty()) return true;
    SDL_Texture* texture = images.Get(image.sprite, std::max(1, static_cast<int>(std::lround(dst.w))), std::max(1, static_cast<int>(std::lround(dst.h))));
    // Starts as blending, so a texture counts as opaque only when SDL says so.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    return texture && SDL_GetTextureBlendMode(texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
}

// Needs a first command that passes HidesAll and a count that ends where no clip is open. On
// failure the stored commands may be stale, and DrawFrame clears them.
bool SdlCanvas::BuildLayer(const DrawList& frame, size_t count) {
    if (!layer.texture) {
        // The format of the frames it is copied into, so the copy is exact.
        layer.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, static_cast<int>(std::lround(size.x)),
                                              static_cast<int>(std::lround(size.y))));
        if (!layer.texture) return false;
        // The copy then overwrites the frame instead of blending with it.
        SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_NONE);
    }
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, layer.texture.get()) != 0) {
        layer.texture.reset();
        return false;
    }
    frame.Play(*this, 0, count);
    SDL_SetRenderTarget(renderer, screen);
    // Changing targets can change the renderer's clip, so the stack's own is set again.
    ApplyClip();
    layer.commands.assign(frame.Commands().begin(), frame.Commands().begin() + static_cast<std::ptrdiff_t>(count));
    ++layer.builds;
    return true;
}

void SdlCanvas::DrawFrame(const DrawList& frame) {
    // Under an open clip a layer would be drawn or copied cut off, so the whole list is played.
    if (!keepsLayers || !clips.empty()) {
        frame.Play(*this);
        return;
    }
    const size_t held = LayerCommands();
    // The layer is usable only if the frame still starts with every command drawn into it.
    const bool holds = held > 0 && frame.SamePrefix(layer.commands) >= held;
    // The frame's bottom that is as it was last frame, cut where no clip is open.
    const size_t same = frame.ClosedBefore(frame.SamePrefix(previous));
    // With 40 commands held and 55 unchanged, the first 29 such frames copy the layer and play
    // from 40; the 30th redraws it to hold 55. One frame without the longer match starts the count
    // again.
    growing = holds && same > held ? growing + 1 : 0;
    size_t from = 0;
    if (holds && growing < kSettleFrames) {
        from = held;
    } else if (same >= 2 && HidesAll(frame.Commands().front()) && BuildLayer(frame, same)) {
        from = same;
        growing = 0;
    } else {
        // No usable layer: from stays 0 and the whole frame is played.
        layer.texture.reset();
        layer.commands.clear();
    }
    if (from > 0) SDL_RenderCopy(renderer, layer.texture.get(), nullptr, nullptr);
    frame.Play(*this, from);
    previous = frame.Commands();
}

void SdlCanvas::DropTextures() {
    images.Clear();
    text.Clear();
    // The layer and its commands go together, since DrawFrame takes matching commands as proof
    // that the texture holds them. With previous empty too, the next DrawFrame plays in full.
    layer.texture.reset();
    layer.commands.clear();
    previous.clear();
}

}  // namespace engine::sdl
