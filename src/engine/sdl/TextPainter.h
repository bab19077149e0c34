#pragma once
// Rendered text blocks: a text laid out for a width in one style, drawn white and anti-aliased into one
// texture (tinted when drawn), kept in a bounded cache so static labels cost nothing to redraw.

#include <string>

#include "engine/Canvas.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/sdl/TextureCache.h"

namespace engine::sdl {

class TextPainter {
public:
    struct Block {
        SDL_Texture* texture = nullptr;  // null when there is nothing to draw
        int width = 0, height = 0;       // the texture's pixels
        float layoutHeight = 0;          // the lines' height, which alignment places
    };

    TextPainter(SDL_Renderer* renderer, SdlTextMetrics& metrics);

    // The block for the text at the width; lines are aligned inside it as the style says.
    Block Render(const std::string& utf8, const TextStyle& style, float width);
    void Clear() { blocks.Clear(); }

    size_t CachedBlocks() const { return blocks.Entries(); }

private:
    SDL_Renderer* renderer;
    SdlTextMetrics& metrics;
    TextureCache blocks;
};

}  // namespace engine::sdl
