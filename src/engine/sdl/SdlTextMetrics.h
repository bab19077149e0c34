#pragma once
// Text measuring with SDL_ttf: lays out text exactly as the canvas draws it, with or without a window.

#include <string>

#include "engine/Canvas.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/TextLayout.h"

namespace engine::sdl {

class SdlTextMetrics : public TextMetrics {
public:
    float PreferredHeight(const std::string& utf8, const TextStyle& style, float width) override;
    float PreferredWidth(const std::string& utf8, const TextStyle& style) override;

    // The lines of the text in the style's font at the width (wrapped only when `wrap`). A missing
    // font still gives a layout, with every character half the font size wide.
    TextLayout Layout(const std::string& utf8, const TextStyle& style, float width, bool wrap);
    // The style's font at its size; null when it is missing (logged once).
    TTF_Font* Font(const TextStyle& style);
    // The whole pixel size the style's font is opened at.
    static int PixelSize(const TextStyle& style);

private:
    FontCache fonts;
};

}  // namespace engine::sdl
