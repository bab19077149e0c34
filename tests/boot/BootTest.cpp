/*
 * Loads the boot scene under a chosen device language and checks the stored language, the logo,
 * the labels and the touch that leads to the cafe. The fixture registers the engine, ui and boot
 * components before a scene is loaded. The forced device language, the managers and the data
 * folder outlive a world, which lets one test play several starts of the game and decide before
 * each what is kept.
 */
#include "boot/Logo.h"

#include <gtest/gtest.h>

#include "content/InterfaceTexts.h"
#include "core/LanguageScript.h"
#include "boot/BootComponents.h"
#include "core/GameTest.h"
#include "core/SettingMng.h"
#include "base/Singleton.h"
#include "engine/ComponentRegistry.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SystemLanguage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/TextSetting.h"
#include "ui/UiComponents.h"

namespace game::test {
namespace {

class BootTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Resources::SetRoot(BERRY_ASSETS_DIR);
        engine::RegisterEngineComponents();
        ui::RegisterComponents();
        RegisterBootComponents();
    }
    void TearDown() override {
        // The forced language is global and would otherwise reach the tests that follow.
        engine::SystemLanguage::Force(std::nullopt);
        GameTest::TearDown();
    }
};

}  // namespace

TEST_F(BootTest, TheDeviceLanguageSettlesOnceAndPicksTheTexts) {
    struct Row {
        const char* device;
        Language stored;
        bool englishLogo;
        const char* setting;
    };
    // A Japanese device gets English: only the Korean row expects Korean, a hidden English logo
    // and the Korean word.
    const Row rows[] = {{"ko_KR.UTF-8", Language::Korean, false, "설정"},
                        {"ja_JP.UTF-8", Language::English, true, "Setting"},
                        {"en_US.UTF-8", Language::English, true, "Setting"}};
    for (const Row& r : rows) {
        // Each row plays a first start: with managers and folder emptied, no language settled by
        // the row before is left to be kept.
        ResetManagers();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::SystemLanguage::Force(r.device);
        engine::World world;
        ASSERT_TRUE(world.LoadSceneNow("boot"));
        EXPECT_EQ(Singleton<SettingMng>::Instance().Value().Language(), r.stored) << r.device;
        EXPECT_EQ(world.FindPath("Boot/EngLogo")->ActiveSelf(), r.englishLogo) << r.device;
        EXPECT_EQ(engine::Prefs::GetString("Setting"), r.setting) << r.device;
        world.Step(1.0 / 60);  // the touch-to-start label reads its text when it is shown
        EXPECT_EQ(world.FindPath("Boot/TouchImg/TouchIt")->GetComponent<engine::Text>()->GetText(),
                  r.stored == Language::Korean ? InterfaceTexts::Find("TouchIt")->korean : InterfaceTexts::Find("TouchIt")->english);
    }
    // A settled language is kept, whatever the device says later.
    ResetManagers();
    // The last row settled on English and the folder is not emptied this time, so English on a
    // Korean device can only come from what was stored.
    engine::SystemLanguage::Force("ko");
    engine::World world;
    world.LoadSceneNow("boot");
    EXPECT_EQ(Singleton<SettingMng>::Instance().Value().Language(), Language::English);
}

TEST_F(BootTest, OnlyATouchAfterTheStartStepsOpensTheCafe) {
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("boot"));
    auto* logo = world.FindPath("Boot")->GetComponent<Logo>();
    EXPECT_FALSE(world.FindPath("Boot/TouchImg")->ActiveSelf());
    // Calls the handler directly, as no frame has run; had the click counted, the step below would
    // have left the boot scene.
    logo->OnClick(*world.FindPath("Boot"));  // before the first frame: ignored
    world.Step(1.0 / 60);
    EXPECT_EQ(world.SceneName(), "boot");
    EXPECT_TRUE(logo->loadDone);
    EXPECT_TRUE(world.FindPath("Boot/TouchImg")->ActiveSelf());
    EXPECT_FALSE(world.FindPath("Boot/LoadingImg")->ActiveSelf());
    world.PointerDown({540, 960});
    world.PointerUp({540, 960});
    world.Step(1.0 / 60);
    EXPECT_EQ(world.SceneName(), "cafe_scene");
}

TEST_F(BootTest, LabelsFollowALanguageSwitchBothWays) {
    engine::World world;
    engine::GameObject* label = world.CreateObject("Setting");
    auto* text = label->AddComponent<engine::Text>();
    Singleton<SettingMng>::Instance().Load();
    // Each pass adds another TextSetting to the same object, so a new component reads the text;
    // Korean comes twice to show the switch back.
    for (Language language : {Language::Korean, Language::English, Language::Korean}) {
        Singleton<SettingMng>::Instance().Value().SetLanguage(language);
        Singleton<LanguageScript>::Instance().Init();
        label->AddComponent<ui::TextSetting>();  // reads its text when it comes up
        EXPECT_EQ(text->GetText(), language == Language::Korean ? "설정" : "Setting");
    }
    // The text is looked up by the object's name: one that is no key ends up empty, not with its
    // old text.
    engine::GameObject* stranger = world.CreateObject("NotAKey");
    stranger->AddComponent<engine::Text>()->SetText("old");
    stranger->AddComponent<ui::TextSetting>();
    EXPECT_EQ(stranger->GetComponent<engine::Text>()->GetText(), "");
}

}  // namespace game::test
