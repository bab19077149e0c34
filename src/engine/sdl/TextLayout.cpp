/*
 * Splits text into measured lines and computes the offsets that align them. The constructor cuts
 * the text at newlines and, when wrapping, hands each paragraph to BreakParagraph, which fills
 * lines word by word. Widths come from the caller's measure function, so the code needs no font of
 * its own.
 */
#include "engine/sdl/TextLayout.h"

#include <algorithm>

namespace engine::sdl {
namespace {

// Absorbs float rounding, so text as wide as its box does not wrap: in a box of 100, a width of
// 100.005 fits and 100.02 does not.
constexpr float kFitSlack = 0.01f;

// Returns the end of the run of spaces (or of non-spaces) at from, or from itself when the run is
// empty.
size_t SpanOf(std::string_view text, size_t from, bool spaces) {
    size_t i = from;
    while (i < text.size() && (text[i] == ' ') == spaces) ++i;
    return i;
}

}  // namespace

// Needs i inside the text. The lead byte gives the length, so "베" (EB B2 A0) is 3. A sequence cut
// short by the end or by a byte that does not continue it counts only the bytes present, and at
// least 1, so callers stepping through text always advance.
size_t TextLayout::CharLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t n = 1;
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    n = std::min(n, text.size() - i);
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return k;
    return n;
}

TextLayout::TextLayout(std::string_view utf8, float maxWidth, bool wrap, float lineHeight, const Measure& measure)
    : lineHeight(lineHeight) {
    if (utf8.empty()) return;
    size_t start = 0;
    while (true) {
        const size_t end = utf8.find('\n', start);
        const std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (wrap) BreakParagraph(paragraph, maxWidth, measure);
        else lines.push_back({std::string(paragraph), measure(paragraph)});
        // Checked after adding the paragraph, so "a\n" gives two lines, the second one empty.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

void TextLayout::BreakParagraph(std::string_view paragraph, float maxWidth, const Measure& measure) {
    auto fits = [&](std::string_view s) { return measure(s) <= maxWidth + kFitSlack; };
    std::string line;
    bool lineOpen = false;  // the current line holds a word (or the paragraph's leading spaces)
    auto emit = [&] {
        lines.push_back({line, measure(line)});
        line.clear();
        lineOpen = false;
    };
    // Adds a word to the open line if gap and word both fit. Otherwise the line is emitted and the
    // gap is dropped: with room for three equal characters, "ab cd" becomes "ab" and "cd".
    auto place = [&](std::string word, std::string_view gap) {
        if (lineOpen) {
            std::string joined = line + std::string(gap) + word;
            if (fits(joined)) {
                line = std::move(joined);
                return;
            }
            emit();
        }
        // The word starts a fresh line; cut it between characters while it is too wide.
        while (!fits(word)) {
            // Starting from one whole character makes each pass shorten the word, even in a box
            // narrower than a character. With room for two, "abcde" gives "ab" and "cd", and "e"
            // stays open for the next word.
            size_t cut = CharLength(word, 0);
            while (cut < word.size()) {
                const size_t next = cut + CharLength(word, cut);
                if (!fits(std::string_view(word).substr(0, next))) break;
                cut = next;
            }
            // Only a single character that is too wide gets here; it is kept whole and overflows.
            if (cut >= word.size()) break;
            line = word.substr(0, cut);
            emit();
            word.erase(0, cut);
        }
        line = std::move(word);
        lineOpen = true;
    };

    // The paragraph's leading spaces travel with its first word.
    size_t i = SpanOf(paragraph, SpanOf(paragraph, 0, true), false);
    place(std::string(paragraph.substr(0, i)), {});
    while (i < paragraph.size()) {
        const size_t gapEnd = SpanOf(paragraph, i, true);
        const std::string_view gap = paragraph.substr(i, gapEnd - i);
        if (gapEnd >= paragraph.size()) {
            // No fit check here, so trailing spaces can make the line's width exceed the box.
            line += std::string(gap);  // trailing spaces stay as written
            break;
        }
        const size_t wordEnd = SpanOf(paragraph, gapEnd, false);
        place(std::string(paragraph.substr(gapEnd, wordEnd - gapEnd)), gap);
        i = wordEnd;
    }
    emit();
}

float TextLayout::Width() const {
    float w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    return w;
}

// The offset is negative when the line is wider than the box: a centred line of 120 in a box of
// 100 starts at -10.
float TextLayout::AlignLeft(float lineWidth, float boxWidth, TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return 0;
        case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter: return (boxWidth - lineWidth) / 2;
        case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return boxWidth - lineWidth;
    }
    return 0;
}

float TextLayout::AlignTop(float blockHeight, float boxHeight, TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: return 0;
        case TextAlign::MiddleLeft: case TextAlign::MiddleCenter: case TextAlign::MiddleRight: return (boxHeight - blockHeight) / 2;
        case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight: return boxHeight - blockHeight;
    }
    return 0;
}

}  // namespace engine::sdl
