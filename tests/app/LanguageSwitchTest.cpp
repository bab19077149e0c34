// Switching the language in the settings, on the town map over any screen, re-labels the whole
// screen: with English chosen over a Korean screen, no label of the screen or of any of its panels,
// shown afterwards as the game shows them, is left in Korean.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ShippedGameTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/LanguageScript.h"
#include "core/SettingMng.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;

class LanguageSwitchTest : public app::test::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        SeeEveryFirstHelp();
        game::Singleton<game::SettingMng>::Instance().Value().SetLanguage(game::Language::Korean);
        game::Singleton<game::LanguageScript>::Instance().Init();
    }
    static void Run(engine::World& world, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            world.Step(1.0 / 60);
            engine::Clock::Advance(engine::TimeSpan::FromSeconds(1.0 / 60));
        }
    }
    // Presses the object where it is drawn, as a finger does; false when hidden or covered.
    static bool Tap(engine::World& world, engine::GameObject* o) {
        if (!o || !o->ActiveInHierarchy()) return false;
        const engine::Vec2 at = o->WorldRect().Center();
        if (!world.TouchReaches(*o, at)) return false;
        world.PointerDown(at);
        world.PointerUp(at);
        Run(world, 0.2);
        return true;
    }
};

// Hangul syllables and jamo are three bytes in UTF-8 starting 0xEA..0xED (syllables) or 0xE3 0x84..0x86
// (compatibility jamo).
bool HasKorean(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
        if (a >= 0xEA && a <= 0xED) return true;
        if (a == 0xE3 && b >= 0x84 && b <= 0x86) return true;
    }
    return false;
}

// The Korean labels that stay Korean in English: the language button that names Korean itself.
bool KoreanByDesign(const engine::GameObject& o) { return o.Path() == "Map/Settings/Card/LanKor/Korean"; }

std::vector<std::string> KoreanLabels(engine::World& world) {
    std::vector<std::string> out;
    for (engine::Text* label : world.FindAll<engine::Text>(false))
        if (HasKorean(label->GetText()) && !KoreanByDesign(label->Object()))
            out.push_back("'" + label->Object().Path() + "' \"" + label->GetText() + "\"");
    return out;
}

TEST_F(LanguageSwitchTest, EnglishChosenOnTheMapLeavesNoKoreanLabelOnAnyPanel) {
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(BERRY_ASSETS_DIR) / "scene")) {
        const std::string scene = entry.path().stem().string();
        SCOPED_TRACE(scene);
        game::Singleton<game::SettingMng>::Instance().Value().SetLanguage(game::Language::Korean);
        engine::World world;
        ASSERT_TRUE(world.LoadSceneNow(scene));
        Run(world, 1.0);
        // The screen's own map button opens the map; the settings on it switch the language.
        engine::GameObject* mapButton = nullptr;
        for (engine::Button* b : world.FindAll<engine::Button>(false))
            if (b->Object().Name() == "BtnMap" && !world.FindPath("Map")->IsAncestorOf(b->Object())) mapButton = &b->Object();
        if (!mapButton) continue;
        ++scenes;
        ASSERT_TRUE(Tap(world, mapButton));
        ASSERT_TRUE(Tap(world, world.FindPath("Map/MapPanel/BtnSetting")));
        ASSERT_TRUE(Tap(world, world.FindPath("Map/Settings/Card/LanEng")));
        ASSERT_TRUE(Tap(world, world.FindPath("Map/Settings/Card/BtnClose")));
        for (const std::string& label : KoreanLabels(world)) ADD_FAILURE() << "on the map: " << label;
        ASSERT_TRUE(Tap(world, world.FindPath("Map/MapPanel/BtnClose")));
        for (const std::string& label : KoreanLabels(world)) ADD_FAILURE() << "back on the screen: " << label;
    }
    EXPECT_GE(scenes, 4);
}

}  // namespace
