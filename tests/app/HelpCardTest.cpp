// Every help page of every shipped scene keeps its button on its card: a button whose middle lies on a
// help card, and a page's OK button wherever it stands, sits wholly inside the card's pink inner line,
// never across the card's edge or below it, where it reads as a page laid out too small for what it
// holds. The hair salon's pages show the game's clock on their
// card, drawn over it: no word of theirs runs under it.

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

class HelpCardTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        cafe::GameState::SkipCafeHelp();
    }
};

// `img/ui/help_card` is 980 x 460; its pink inner line runs 24 in from the sides, 24 from the top and
// 32 from the bottom (the shadow takes the rest).
constexpr float kSide = 24.0f / 980.0f, kTop = 24.0f / 460.0f, kBottom = 32.0f / 460.0f;

engine::Rect Inner(const engine::Rect& card) {
    // World rectangles run y up: the card's bottom edge is at `y`.
    return {card.x + card.w * kSide, card.y + card.h * kBottom, card.w * (1 - 2 * kSide), card.h * (1 - kTop - kBottom)};
}

bool Inside(const engine::Rect& in, const engine::Rect& r) {
    constexpr float slack = 1.0f;
    return r.x >= in.x - slack && r.y >= in.y - slack && r.x + r.w <= in.x + in.w + slack &&
           r.y + r.h <= in.y + in.h + slack;
}

TEST_F(HelpCardTest, EveryButtonOnAHelpCardSitsInsideIt) {
    int cards = 0, buttons = 0;
    ForEachScene([&](const std::string&, engine::World& world) {
        std::vector<engine::ObjectId> found;
        for (engine::Image* image : world.FindAll<engine::Image>(true))
            if (image->Sprite() == "img/ui/help_card") found.push_back(image->Object().Id());
        for (engine::ObjectId id : found) {
            engine::GameObject* card = id.Get();
            if (!card || !card->Parent()) continue;
            ++cards;
            // Shown as the game shows its page: the card and every hidden folder above it opened.
            const std::vector<engine::ObjectId> shown = ShowWithAncestors(card);
            world.Step(1.0 / 60);
            if ((card = id.Get())) {
                const engine::Rect r = card->WorldRect();
                // The page's buttons, beside the card or on it.
                for (engine::Button* button : card->Parent()->GetComponentsInChildren<engine::Button>()) {
                    engine::GameObject* sibling = &button->Object();
                    if (sibling == card) continue;
                    const engine::Rect b = sibling->WorldRect();
                    // A picture as tall as the card that closes the page on a tap is the page itself; a page's
                    // OK button belongs on its card wherever it stands.
                    if (b.h >= r.h * 0.9f || !(r.Contains(b.Center()) || sibling->Name() == "BtnOk")) continue;
                    ++buttons;
                    EXPECT_TRUE(Inside(Inner(r), b))
                        << "'" << sibling->Path() << "' (" << b.x << ", " << b.y << ", " << b.w << " x " << b.h
                        << ") crosses the edge of its help card '" << card->Path() << "' (" << r.x << ", " << r.y
                        << ", " << r.w << " x " << r.h << ")";
                }
            }
            Hide(shown);
        }
    });
    // The job games and the cafe teach their play on help cards; the sandwich shop's two pages and one
    // more close on a button.
    EXPECT_GE(cards, 5);
    EXPECT_GE(buttons, 3);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(HelpCardTest, TheSalonHelpPagesKeepTheirWordsClearOfTheClock) {
    engine::sdl::SdlTextMetrics metrics;
    ASSERT_NE(metrics.Font(engine::TextStyle{}), nullptr) << "the game's font is needed to lay out the words";
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("salon_scene"));
    Frames(world);
    engine::GameObject* clock = world.FindPath("SalonGame/Time");
    ASSERT_NE(clock, nullptr);
    const engine::Rect face = clock->WorldRect();
    int lines = 0;
    for (const char* page : {"SalonGame/Salon/Tuto1", "SalonGame/Salon/Tuto2"}) {
        SCOPED_TRACE(page);
        engine::GameObject* help = world.FindPath(page);
        ASSERT_NE(help, nullptr);
        help->SetActive(true);
        world.Step(1.0 / 60);
        for (game::Language language : {game::Language::Korean, game::Language::English}) {
            ShowLanguage(world, language);
            for (engine::Text* label : help->GetComponentsInChildren<engine::Text>()) {
                const engine::Rect box = label->Object().WorldRect();
                const engine::TextStyle& style = label->Style();
                const engine::sdl::TextLayout layout = metrics.Layout(label->GetText(), style, box.w, style.wrap);
                // World rectangles run y up: the first line is the top one.
                float top = box.y + box.h - engine::sdl::TextLayout::AlignTop(layout.Height(), box.h, style.align);
                for (const auto& line : layout.Lines()) {
                    top -= layout.LineHeight();
                    const float left = box.x + engine::sdl::TextLayout::AlignLeft(line.width, box.w, style.align);
                    ++lines;
                    EXPECT_FALSE(Overlap({left, top, line.width, layout.LineHeight()}, face))
                        << (language == game::Language::Korean ? "Korean" : "English") << " \"" << line.text
                        << "\" of '" << label->Object().Path() << "' runs under the clock";
                }
            }
        }
        help->SetActive(false);
    }
    EXPECT_GE(lines, 8);
}

}  // namespace
