/*
 * Checks text measurement with a real font. Exact pixel sizes depend on that font, so heights are
 * compared with one measured line and widths with one measured word. Only the fallback for a
 * missing font has fixed numbers.
 */
#include "engine/sdl/SdlTextMetrics.h"

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/Log.h"

using engine::TextStyle;
using engine::sdl::SdlTextMetrics;

namespace {

class SdlTextMetricsTest : public ::testing::Test {
protected:
    void SetUp() override { sdltest::UseTestData(); }
    SdlTextMetrics metrics;
    TextStyle style;  // the game's font, 40 px
};

}  // namespace

TEST_F(SdlTextMetricsTest, TheGameFontIsFoundAndHasKorean) {
    // Asserted below, since the glyph checks would otherwise be given a null font.
    TTF_Font* font = metrics.Font(style);
    ASSERT_NE(font, nullptr) << "font/NanumSquareRoundB comes from fonts-nanum";
    for (uint32_t ch : {0xC548u /* 안 */, 0xBCA0u /* 베 */, 0xCE74u /* 카 */, uint32_t('B'), uint32_t('!')})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, ch)) << std::hex << ch;
}

TEST_F(SdlTextMetricsTest, PreferredHeightGrowsWithTheLines) {
    const float line = metrics.PreferredHeight("Berry", style, 1000);
    EXPECT_GT(line, 35);
    EXPECT_LT(line, 70);
    struct Row { const char* text; float width; int lines; };
    // The blank line in "a\n\nb" counts as a full line, making three. Text without spaces still
    // wraps, inside the word.
    const Row rows[] = {
        {"안녕하세요, 베리 카페!", 2000, 1},
        {"안녕하세요,\n베리 카페!", 2000, 2},
        {"안녕하세요, 베리 카페!", 250, 2},
        {"안녕하세요, 베리 카페!", 120, 4},  // 안녕하 / 세요, / 베리 / 카페!
        {"베리카페베리카페", 150, 2},
        {"a\n\nb", 2000, 3},
        {"The quick brown fox jumps over the lazy dog", 300, 4},
    };
    for (const Row& r : rows) EXPECT_FLOAT_EQ(metrics.PreferredHeight(r.text, style, r.width), line * r.lines) << r.text << " at " << r.width;

    TextStyle noWrap = style;
    noWrap.wrap = false;
    // With wrapping off the width of 100 is ignored and the text stays on one line.
    EXPECT_FLOAT_EQ(metrics.PreferredHeight("안녕하세요, 베리 카페!", noWrap, 100), line);
    // Empty text has no lines at all, so its height is 0 and not one line.
    EXPECT_FLOAT_EQ(metrics.PreferredHeight("", style, 100), 0);
}

TEST_F(SdlTextMetricsTest, PreferredWidthIsTheWidestLineUnwrapped) {
    const float berry = metrics.PreferredWidth("Berry", style);
    EXPECT_GT(berry, 60);
    EXPECT_FLOAT_EQ(metrics.PreferredWidth("Berry\nBe", style), berry);
    EXPECT_GT(metrics.PreferredWidth("  Berry", style), berry) << "leading spaces take room";
    // More than twice, because the space between the words is measured too.
    EXPECT_GT(metrics.PreferredWidth("Berry Berry", style), 2 * berry);
    TextStyle big = style;
    big.size = 80;
    EXPECT_NEAR(metrics.PreferredWidth("Berry", big), 2 * berry, 4);
}

TEST_F(SdlTextMetricsTest, MissingFontIsLoggedOnceAndStillMeasures) {
    engine::LogCapture log;
    TextStyle missing = style;
    missing.font = "font/NoSuchFont";
    // Without a font, a line is as high as the style's size and a character half as wide: 2 * 40 =
    // 80 and 4 * 20 = 80.
    EXPECT_FLOAT_EQ(metrics.PreferredHeight("ab\ncd", missing, 1000), 80);
    EXPECT_FLOAT_EQ(metrics.PreferredWidth("abcd", missing), 80);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("missing font 'font/NoSuchFont'"));
}
