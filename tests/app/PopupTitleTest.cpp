// Every popup and panel of every shipped scene says what it is in its coloured header band: shown as
// the game shows it, in Korean and in English, a label with words sits on the middle of the band. An
// empty band reads as a panel left unfinished, and a title sunk to the band's edge is cut by its line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/SettingMng.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace {

using app::test::BandedPictures;

class PopupTitleTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        cafe::GameState::SkipCafeHelp();
    }
};

bool HasWords(const std::string& text) { return text.find_first_not_of(" \n") != std::string::npos; }

// The label with words whose middle lies on the middle half of the band, or null.
const engine::Text* Title(engine::World& world, const engine::Rect& band) {
    const engine::Rect middle{band.x, band.y + band.h / 4, band.w, band.h / 2};
    for (engine::Text* label : world.FindAll<engine::Text>(false))
        if (HasWords(label->GetText()) && middle.Contains(label->Object().WorldRect().Center())) return label;
    return nullptr;
}

TEST_F(PopupTitleTest, EveryPopupHasATitleOnItsHeaderBand) {
    int popups = 0;
    ForEachScene([&](const std::string&, engine::World& world) {
        for (auto [id, share] : BandedPictures(world)) {
            engine::GameObject* popup = id.Get();
            if (!popup) continue;
            ++popups;
            const std::vector<engine::ObjectId> shown = ShowWithAncestors(popup);
            world.Step(1.0 / 60);
            for (game::Language language : {game::Language::Korean, game::Language::English}) {
                ShowLanguage(world, language);
                if (!(popup = id.Get())) break;
                const engine::Rect r = popup->WorldRect();
                const engine::Rect band{r.x, r.y + r.h * (1 - share), r.w, r.h * share};
                EXPECT_NE(Title(world, band), nullptr)
                    << (language == game::Language::Korean ? "Korean" : "English") << " '" << popup->Path()
                    << "' has no title on the middle of its header band";
            }
            Hide(shown);
        }
    });
    // The cafe, the shops, the lake and the villa ask their questions in popups and show their shops
    // on panels.
    EXPECT_GE(popups, 15);
}

}  // namespace
