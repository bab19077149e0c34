// No popup or panel of a shipped scene writes its title under its own close button: shown as the game
// shows it, in Korean and in English, each line of the title on the header band, laid out in the real
// font, keeps clear of the close cross that stands on the band. A title running under the cross loses
// its last letters to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/SettingMng.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/SdlTextMetrics.h"

namespace {

using app::test::BandedPictures;

class TitleCloseTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        cafe::GameState::SkipCafeHelp();
    }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The rectangles of the label's lines as the canvas draws them (world rectangles run y up).
std::vector<engine::Rect> DrawnLines(engine::sdl::SdlTextMetrics& metrics, const engine::Text& label) {
    const engine::Rect box = label.Object().WorldRect();
    const engine::TextStyle& style = label.Style();
    const engine::sdl::TextLayout layout = metrics.Layout(label.GetText(), style, box.w, style.wrap);
    std::vector<engine::Rect> lines;
    float top = box.y + box.h - engine::sdl::TextLayout::AlignTop(layout.Height(), box.h, style.align);
    for (const auto& line : layout.Lines()) {
        top -= layout.LineHeight();
        if (line.width <= 0) continue;
        lines.push_back({box.x + engine::sdl::TextLayout::AlignLeft(line.width, box.w, style.align), top, line.width,
                         layout.LineHeight()});
    }
    return lines;
}

TEST_F(TitleCloseTest, NoTitleRunsUnderItsCloseButton) {
    engine::sdl::SdlTextMetrics metrics;
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr) << "the game's font is needed to lay out the titles";
    int checked = 0;
    ForEachScene([&](const std::string&, engine::World& world) {
        for (auto [id, share] : BandedPictures(world)) {
            engine::GameObject* popup = id.Get();
            if (!popup || !popup->Parent()) continue;
            const std::vector<engine::ObjectId> shown = ShowWithAncestors(popup);
            world.Step(1.0 / 60);
            for (game::Language language : {game::Language::Korean, game::Language::English}) {
                ShowLanguage(world, language);
                if (!(popup = id.Get())) break;
                const engine::Rect r = popup->WorldRect();
                const engine::Rect band{r.x, r.y + r.h * (1 - share), r.w, r.h * share};
                // The close crosses standing on the band, beside the popup or on it.
                std::vector<engine::GameObject*> crosses;
                for (engine::Button* button : popup->Parent()->GetComponentsInChildren<engine::Button>()) {
                    const auto* image = button->Object().GetComponent<engine::Image>();
                    if (image && image->Sprite() == "img/ui/btn_close" && Overlap(button->Object().WorldRect(), band))
                        crosses.push_back(&button->Object());
                }
                if (crosses.empty()) continue;
                const engine::Rect middle{band.x, band.y + band.h / 4, band.w, band.h / 2};
                for (engine::Text* label : popup->Parent()->GetComponentsInChildren<engine::Text>()) {
                    if (label->GetText().find_first_not_of(" \n") == std::string::npos) continue;
                    if (!middle.Contains(label->Object().WorldRect().Center())) continue;
                    for (engine::GameObject* cross : crosses) {
                        ++checked;
                        for (const engine::Rect& line : DrawnLines(metrics, *label))
                            EXPECT_FALSE(Overlap(line, cross->WorldRect()))
                                << (language == game::Language::Korean ? "Korean" : "English") << " title '"
                                << label->Object().Path() << "' \"" << label->GetText() << "\" runs under '"
                                << cross->Path() << "'";
                    }
                }
            }
            Hide(shown);
        }
    });
    // Most panels and many popups close on a cross in their band.
    EXPECT_GE(checked, 10);
}

}  // namespace
