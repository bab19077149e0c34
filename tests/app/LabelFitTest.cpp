// Every label of every shipped scene fits the rectangle it is drawn in, in Korean and in English, as
// the game's own text layout lays it out in the real font: its lines are no taller than the box, and
// no word is so wide that the layout has to cut it between two letters. A label written across a
// button or a plate (its parent's picture, of the same size) keeps clear of the rounded ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/SdlTextMetrics.h"

namespace {

class LabelFitTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        cafe::GameState::SkipCafeHelp();
    }
};

// Switches every label of the world to the language, as the settings do.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// Why the label does not fit, or empty when it does: laid out in its box as it is drawn, it is no
// taller than the box, cuts no word between two letters, and each line keeps within `room` wide.
std::string Misfit(engine::sdl::SdlTextMetrics& metrics, const engine::Text& label, const engine::Rect& box, float room) {
    const std::string& text = label.GetText();
    const engine::TextStyle& style = label.Style();
    std::ostringstream why;
    if (style.wrap) {
        for (const std::string& word : Words(text)) {
            const float width = metrics.PreferredWidth(word, style);
            if (width > box.w + 0.5f) {
                why << "breaks the word \"" << word << "\" (" << width << " wide in a box " << box.w << " wide)";
                return why.str();
            }
        }
    }
    const engine::sdl::TextLayout layout = metrics.Layout(text, style, box.w, style.wrap);
    for (const auto& line : layout.Lines()) {
        if (line.width > room + 0.5f) {
            why << "has the line \"" << line.text << "\" " << line.width << " wide where " << room << " is free";
            return why.str();
        }
    }
    if (layout.Height() > box.h + 0.5f) why << "needs " << layout.Height() << " of height in a box " << box.h << " high";
    return why.str();
}

// The room the label has: its rectangle, less the rounded ends when it is written across its
// parent's picture: a pill-shaped button's ends are half its height across, and words that run
// into them look squeezed, so a third of the height stays free at each end.
float Room(const engine::GameObject& o) {
    const engine::Rect box = o.WorldRect();
    const engine::GameObject* parent = o.Parent();
    const engine::Image* picture = parent ? parent->GetComponent<engine::Image>() : nullptr;
    if (picture && !picture->Sprite().empty()) {
        const engine::Rect under = parent->WorldRect();
        if (std::abs(under.w - box.w) < 1 && std::abs(under.h - box.h) < 1) return box.w - 2 * std::min(box.h, box.w) / 3;
    }
    return box.w;
}

TEST_F(LabelFitTest, EveryLabelOfEverySceneFitsItsBoxInBothLanguages) {
    engine::sdl::SdlTextMetrics metrics;
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr) << "the game's font is needed to measure labels";
    int measured = 0;
    ForEachScene([&](const std::string&, engine::World& world) {
        for (game::Language language : {game::Language::Korean, game::Language::English}) {
            ShowLanguage(world, language);
            for (engine::Text* label : world.FindAll<engine::Text>(true)) {
                if (label->GetText().empty()) continue;
                ++measured;
                const std::string why = Misfit(metrics, *label, label->Object().WorldRect(), Room(label->Object()));
                EXPECT_TRUE(why.empty()) << (language == game::Language::Korean ? "Korean" : "English") << " '"
                                         << label->Object().Path() << "' \"" << label->GetText() << "\" " << why;
            }
        }
    });
    // The scenes hold over a hundred labels in each language; a handful would mean they failed to build.
    EXPECT_GT(measured, 200);
}

// The measure itself: a label too long for its box, a word too wide for it, and one that fits.
TEST_F(LabelFitTest, TheMeasureTellsAFitFromAMisfit) {
    engine::sdl::SdlTextMetrics metrics;
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr);
    engine::Text label;
    label.SetFontSize(40);
    struct Row {
        const char* text;
        engine::Rect box;
        bool wrap;
        float room;
        const char* fault;  // the start of the reason, or "" when it fits
    };
    const Row rows[] = {
        {"확인", {0, 0, 300, 130}, true, 213, ""},
        {"재료를 눌러 그릇에 담고\n'완성!'을 눌러요.", {0, 0, 900, 380}, true, 900, ""},
        {"On sale! Draw again", {0, 0, 200, 60}, true, 200, "needs"},
        {"On sale! Draw again", {0, 0, 400, 110}, true, 250, "has the line \"On sale! Draw again\""},
        {"Strawberries", {0, 0, 120, 400}, true, 120, "breaks the word \"Strawberries\""},
        {"Strawberries", {0, 0, 120, 400}, false, 120, "has the line \"Strawberries\""},
        {"one\ntwo\nthree\nfour", {0, 0, 400, 100}, true, 400, "needs"},
    };
    for (const Row& r : rows) {
        label.SetText(r.text);
        label.SetWrap(r.wrap);
        const std::string why = Misfit(metrics, label, r.box, r.room);
        EXPECT_EQ(why.substr(0, std::string(r.fault).size()), r.fault) << r.text << ": " << why;
        EXPECT_EQ(why.empty(), std::string(r.fault).empty()) << r.text << ": " << why;
    }
}

}  // namespace
