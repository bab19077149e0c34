/*
 * Gives TextLayout a line height and a function that measures a run of text, then reads the
 * preferred sizes off the result. When no font can be had, both are estimated from the style's
 * size.
 */
#include "engine/sdl/SdlTextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

// Rounds to a whole size of at least 1: 12.5 gives 13 and 0.2 gives 1.
int SdlTextMetrics::PixelSize(const TextStyle& style) {
    return std::max(1, static_cast<int>(std::lround(style.size)));
}

TTF_Font* SdlTextMetrics::Font(const TextStyle& style) { return fonts.Get(style.font, PixelSize(style)); }

TextLayout SdlTextMetrics::Layout(const std::string& utf8, const TextStyle& style, float width, bool wrap) {
    TTF_Font* font = Font(style);
    if (!font) {
        const float size = static_cast<float>(PixelSize(style));
        // Counts half the size per character, not per byte: ten characters at size 24 come to 120.
        auto guess = [size](std::string_view s) {
            size_t chars = 0;
            for (size_t i = 0; i < s.size(); i += TextLayout::CharLength(s, i)) ++chars;
            return static_cast<float>(chars) * size / 2;
        };
        return TextLayout(utf8, width, wrap, size, guess);
    }
    // A string_view need not end in a zero as TTF_SizeUTF8 requires, so each run is copied here,
    // reusing the same buffer.
    std::string scratch;
    auto measure = [font, &scratch](std::string_view s) {
        if (s.empty()) return 0.0f;
        scratch.assign(s);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, scratch.c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w);
    };
    return TextLayout(utf8, width, wrap, static_cast<float>(TTF_FontLineSkip(font)), measure);
}

float SdlTextMetrics::PreferredHeight(const std::string& utf8, const TextStyle& style, float width) {
    return Layout(utf8, style, width, style.wrap).Height();
}

float SdlTextMetrics::PreferredWidth(const std::string& utf8, const TextStyle& style) {
    return Layout(utf8, style, 0, false).Width();
}

}  // namespace engine::sdl
