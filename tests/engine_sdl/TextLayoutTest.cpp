/*
 * Checks how TextLayout breaks text into lines, sizes the block and aligns it in a box. The layout
 * gets its widths from a function passed in, and here that function counts ten pixels per
 * character, so no font is needed and the expected breaks can be worked out by hand. The line
 * height is fixed at 12 throughout.
 */
#include "engine/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::TextAlign;
using engine::sdl::TextLayout;

namespace {

// Every character, Korean or not, is 10 pixels wide.
float TenPerChar(std::string_view s) {
    // Steps by whole characters, not bytes: two Korean syllables are six bytes in UTF-8 but
    // measure 20 pixels.
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); i += TextLayout::CharLength(s, i)) ++chars;
    return 10.0f * static_cast<float>(chars);
}

std::vector<std::string> Texts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.Lines()) out.push_back(line.text);
    return out;
}

// One case: the text, the width and wrap flag given to the layout, and the lines expected from it.
struct BreakRow {
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
};

}  // namespace

TEST(TextLayout, BreaksLinesAsWrittenAndAtTheWidth) {
    // A line may fill the width exactly: 11 characters need 110. A word too long for a line is cut
    // where it stops fitting, so at 35 "abcdefghij" goes in threes. Its remainder shares a line
    // with the next word if there is room, as "j k" does with 30. A final "\n" opens one more,
    // empty line.
    const BreakRow rows[] = {
        {"hello world", 200, true, {"hello world"}},
        {"hello world", 60, true, {"hello", "world"}},
        {"hello world", 110, true, {"hello world"}},  // exactly fits
        {"hello world", 10, false, {"hello world"}},  // no wrapping: only "\n" breaks
        {"a\nb", 200, true, {"a", "b"}},
        {"a\n\nb", 200, false, {"a", "", "b"}},
        {"a\n", 200, true, {"a", ""}},
        {"one two three four", 90, true, {"one two", "three", "four"}},
        {"abcdefghij", 35, true, {"abc", "def", "ghi", "j"}},
        {"ab cdefghij", 40, true, {"ab", "cdef", "ghij"}},
        {"abcdefghij k", 35, true, {"abc", "def", "ghi", "j k"}},
        {"x", 0, true, {"x"}},  // a line always takes at least one character
    };
    for (const BreakRow& r : rows) {
        TextLayout layout(r.text, r.width, r.wrap, 12, TenPerChar);
        EXPECT_EQ(Texts(layout), r.lines) << '"' << r.text << "\" at " << r.width;
    }
}

TEST(TextLayout, KeepsLeadingInnerAndTrailingSpaces) {
    // In the last row "  hello" takes 70 of 80, and adding the gap and "world" would need 150. The
    // line breaks there, and the three spaces belong to neither line.
    const BreakRow rows[] = {
        {"   lead", 200, true, {"   lead"}},
        {"inner   gap", 200, true, {"inner   gap"}},
        {"trail  ", 200, true, {"trail  "}},
        {"  \n  x", 200, true, {"  ", "  x"}},
        {"  two  words", 200, false, {"  two  words"}},
        // The spaces where a line wraps hang off its end; the next line starts at its word.
        {"  hello   world", 80, true, {"  hello", "world"}},
    };
    for (const BreakRow& r : rows) {
        TextLayout layout(r.text, r.width, r.wrap, 12, TenPerChar);
        EXPECT_EQ(Texts(layout), r.lines) << '"' << r.text << '"';
    }
    TextLayout spaced("a   b", 200, true, 12, TenPerChar);
    // Inner spaces count towards the width: five characters make 50.
    EXPECT_FLOAT_EQ(spaced.Lines()[0].width, 50);
}

TEST(TextLayout, BreaksKoreanAtSpacesAndInsideLongRuns) {
    // At 70 the first word takes 50, and a space with the next word would make 80, so it breaks at
    // the space. The 13 syllables without a space are cut at 50 into 5, 5 and 3.
    const BreakRow rows[] = {
        {"안녕하세요 베리 카페", 200, true, {"안녕하세요 베리 카페"}},
        {"안녕하세요 베리 카페", 70, true, {"안녕하세요", "베리 카페"}},
        {"안녕하세요 베리", 30, true, {"안녕하", "세요", "베리"}},
        {"베리카페에오신것을환영해요", 50, true, {"베리카페에", "오신것을환", "영해요"}},
        {"Berry 카페!", 60, true, {"Berry", "카페!"}},
    };
    for (const BreakRow& r : rows) {
        TextLayout layout(r.text, r.width, r.wrap, 12, TenPerChar);
        EXPECT_EQ(Texts(layout), r.lines) << '"' << r.text << "\" at " << r.width;
    }
}

TEST(TextLayout, HeightIsLinesTimesLineHeightAndWidthTheWidestLine) {
    struct Row { const char* text; float width; float height; float widest; };
    // Empty text gives no line and so no height. At 70 "aaa bbb" fits exactly, giving two lines
    // and 2 * 12 = 24. At 30 each word has its own line, giving 4 * 12 = 48.
    const Row rows[] = {
        {"", 100, 0, 0},
        {"abc", 100, 12, 30},
        {"abc\nabcdef", 100, 24, 60},
        {"aaa bbb ccc ddd", 70, 24, 70},
        {"aaa bbb ccc ddd", 30, 48, 30},
    };
    for (const Row& r : rows) {
        TextLayout layout(r.text, r.width, true, 12, TenPerChar);
        EXPECT_FLOAT_EQ(layout.Height(), r.height) << r.text;
        EXPECT_FLOAT_EQ(layout.Width(), r.widest) << r.text;
    }
}

TEST(TextLayout, AlignsLinesAndBlocksInTheBox) {
    struct Row { TextAlign align; float left; float top; };
    // A 40 x 20 block in a 100 x 60 box.
    const Row rows[] = {
        {TextAlign::UpperLeft, 0, 0},    {TextAlign::UpperCenter, 30, 0},  {TextAlign::UpperRight, 60, 0},
        {TextAlign::MiddleLeft, 0, 20},  {TextAlign::MiddleCenter, 30, 20}, {TextAlign::MiddleRight, 60, 20},
        {TextAlign::LowerLeft, 0, 40},   {TextAlign::LowerCenter, 30, 40},  {TextAlign::LowerRight, 60, 40},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(TextLayout::AlignLeft(40, 100, r.align), r.left) << static_cast<int>(r.align);
        EXPECT_FLOAT_EQ(TextLayout::AlignTop(20, 60, r.align), r.top) << static_cast<int>(r.align);
    }
}

TEST(TextLayout, CharLengthStepsOverWholeUtf8Characters) {
    const std::string text = "a\xC3\xA9\xEC\x95\x88\xF0\x9F\x8D\x93";  // a, é, 안, strawberry
    std::vector<size_t> steps;
    // The loop advances by the value it records, so the steps must add up to the ten bytes of the
    // text.
    for (size_t i = 0; i < text.size(); i += TextLayout::CharLength(text, i)) steps.push_back(TextLayout::CharLength(text, i));
    EXPECT_EQ(steps, (std::vector<size_t>{1, 2, 3, 4}));
    // The first byte announces three bytes but two are left. Returning 2 lets a caller's loop end
    // exactly at the end of the text.
    EXPECT_EQ(TextLayout::CharLength("\xEC\x95", 0), 2u);  // cut short: never past the end
}
