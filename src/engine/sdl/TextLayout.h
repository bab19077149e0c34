#pragma once
// A text broken into lines for a width, with the alignment arithmetic that places its lines in a box.
// "\n" always breaks. With wrapping, a line breaks at spaces where it can and between any two
// characters when one word (or Korean run) is wider than the box. Leading and inner spaces are kept
// as written; the spaces where a line wraps hang off its end and take no room.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"

namespace engine::sdl {

class TextLayout {
public:
    // Width of a run of UTF-8 text in pixels.
    using Measure = std::function<float(std::string_view)>;

    struct Line {
        std::string text;
        float width = 0;
    };

    TextLayout(std::string_view utf8, float maxWidth, bool wrap, float lineHeight, const Measure& measure);

    const std::vector<Line>& Lines() const { return lines; }
    float LineHeight() const { return lineHeight; }
    // The widest line.
    float Width() const;
    // Every line's height; an empty text has no lines and no height.
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }

    // Offset of a line of the given width from the box's left edge.
    static float AlignLeft(float lineWidth, float boxWidth, TextAlign align);
    // Offset of a block of the given height from the box's top edge.
    static float AlignTop(float blockHeight, float boxHeight, TextAlign align);

    // Length in bytes of the UTF-8 character that starts at text[i] (1 for a stray byte).
    static size_t CharLength(std::string_view text, size_t i);

private:
    void BreakParagraph(std::string_view paragraph, float maxWidth, const Measure& measure);

    std::vector<Line> lines;
    float lineHeight;
};

}  // namespace engine::sdl
