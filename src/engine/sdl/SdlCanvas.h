#pragma once
// The canvas drawn through an SDL renderer: the engine's y-up canvas pixels turned into SDL's y-down
// ones, sprites from the image cache, text from the text painter, clipping as a stack of rectangles.

#include <optional>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/sdl/TextPainter.h"

namespace engine::sdl {

class SdlCanvas : public Canvas {
public:
    // Draws onto the renderer's current target, which is `size` pixels; the renderer outlives the canvas.
    SdlCanvas(SDL_Renderer* renderer, Vec2 size, SdlTextMetrics& metrics);

    Vec2 Size() const override { return size; }
    // Starts a frame: fills the whole canvas and drops any clip left open.
    void Clear(Color background) override;
    // A negative width or height mirrors the picture on that axis.
    void DrawImage(const ImageDraw& image) override;
    // Rasterises the frame's pictures that are not cached yet, in parallel, before they are drawn.
    void Prepare(const std::vector<ImageDraw>& frame) override;
    void DrawText(const std::string& utf8, const TextStyle& style, const Rect& rect, float rotationDeg) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    // With the software renderer, the bottom of the frame that stayed the same since the frame before
    // (from a first picture that hides everything under it) is kept in a canvas-sized layer and copied
    // back in one go while it stays the same; the rest is drawn over it. The pixels are the same as
    // drawing every command.
    void DrawFrame(const DrawList& frame) override;

    // Forgets every texture once the renderer has lost them; they are made again as they are drawn.
    void DropTextures();
    // How many of the frame's first commands the kept layer holds (0 when there is none), and how many
    // times a layer was drawn.
    size_t LayerCommands() const { return layer.texture ? layer.commands.size() : 0; }
    int LayerBuilds() const { return layer.builds; }

    const ImageCache& Images() const { return images; }
    ImageCache& Images() { return images; }
    const TextPainter& Text() const { return text; }

private:
    SDL_FRect ToScreen(const Rect& rect) const;
    // The picture's place on screen and its mirroring; false when nothing would show.
    bool Target(const ImageDraw& image, SDL_FRect& dst, int& flip) const;
    void FillBox(const SDL_FRect& dst, float rotationDeg, Color color);
    void Blit(SDL_Texture* texture, const SDL_FRect& dst, float rotationDeg, const SDL_FPoint* pivot, SDL_RendererFlip flip, Color tint);
    bool ClippedAway() const { return !clips.empty() && !clips.back(); }
    void ApplyClip();
    // Whether the command draws over the whole canvas with no pixel of it see-through.
    bool HidesAll(const DrawList::Command& command);
    // Draws the frame's first `count` commands into the layer; false when the renderer cannot.
    bool BuildLayer(const DrawList& frame, size_t count);

    SDL_Renderer* renderer;
    Vec2 size;
    ImageCache images;
    TextPainter text;
    std::vector<std::optional<SDL_Rect>> clips;  // an empty entry lets nothing through

    struct Layer {
        TexturePtr texture;
        std::vector<DrawList::Command> commands;  // what is drawn in it
        int builds = 0;
    };
    bool keepsLayers;
    Layer layer;
    std::vector<DrawList::Command> previous;  // the frame drawn last
    int growing = 0;                          // frames in a row whose unchanged bottom reached past the layer
};

}  // namespace engine::sdl
