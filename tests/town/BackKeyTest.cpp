#include "town/InputController.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "boot/BootComponents.h"
#include "core/GameTest.h"
#include "core/SettingMng.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "town/ManualMng.h"
#include "town/MapMng.h"
#include "town/TownComponents.h"
#include "ui/UiComponents.h"

namespace game::test {
namespace {

constexpr double kStep = 1.0 / 60;

// A scene with a main object of the given name and the town map.
class BackKeyTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Resources::SetRoot(BERRY_ASSETS_DIR);
        engine::RegisterEngineComponents();
        ui::RegisterComponents();
        RegisterTownComponents();
        Singleton<SettingMng>::Instance().Load();
        Singleton<SettingMng>::Instance().Value().TutorialDone();
    }

    void Build(const std::string& mainName, const std::string& back) {
        const std::string text = R"({"objects": [{"name": ")" + mainName + R"("}, {"prefab": "prefab/town/Map"}]})";
        auto roots = engine::SceneLoader::BuildFromText(text, "test scene");
        ASSERT_TRUE(roots);
        for (auto& r : *roots) world.Adopt(std::move(r), nullptr);
        input = world.FindPath("Map")->GetComponent<InputController>();
        map = world.FindPath("Map/MapPanel")->GetComponent<MapMng>();
        ASSERT_TRUE(input && map);
        input->back = *Parse<BackOption>(back);
        world.Step(kStep);
    }

    // Holds the back key for `seconds`.
    void HoldBack(double seconds) {
        world.SetBackHeld(true);
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) world.Step(kStep);
        world.SetBackHeld(false);
        for (int i = 0; i < 24; ++i) world.Step(kStep);  // past the repeat guard
    }

    bool Shown(const char* path) { return world.FindPath(path)->ActiveInHierarchy(); }

    engine::World world;
    InputController* input = nullptr;
    MapMng* map = nullptr;
};

}  // namespace

TEST_F(BackKeyTest, AHeldKeyRepeatsEveryThirdOfASecond) {
    Build("Cafe", "Option");
    int toggles = 0;
    bool last = false;
    world.SetBackHeld(true);
    for (int i = 0; i < 60; ++i) {  // one second
        world.Step(kStep);
        if (input->isBack != last) ++toggles, last = input->isBack;
    }
    EXPECT_EQ(toggles, 4);  // at 0, 0.3, 0.6 and 0.9 s
}

// A desktop key tap during a slow frame: the press and the release both arrive before the next frame.
// The press still counts once, and the key is up again after that frame.
TEST_F(BackKeyTest, APressReleasedBeforeAnyFrameStillOpensTheMapOnce) {
    Build("Cafe", "MapWithout");
    world.SetBackHeld(true);
    world.SetBackHeld(false);
    world.Step(kStep);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_FALSE(world.BackHeld());
    for (int i = 0; i < 60; ++i) world.Step(kStep);
    EXPECT_FALSE(Shown("Map/Option")) << "one tap, one back";
    // Pressed again and released after a frame: the key goes up at once.
    world.SetBackHeld(true);
    world.Step(kStep);
    EXPECT_TRUE(Shown("Map/Option"));
    world.SetBackHeld(false);
    EXPECT_FALSE(world.BackHeld());
}

TEST_F(BackKeyTest, DoesNothingDuringTheFirstPlayTutorial) {
    Singleton<SettingMng>::Instance().Value().isTutorial = true;  // a new player
    Build("Cafe", "MapWithout");
    HoldBack(0.1);
    EXPECT_FALSE(Shown("Map/MapPanel"));
    EXPECT_FALSE(Shown("Map/Option"));
    EXPECT_EQ(input->back, BackOption::MapWithout);
    EXPECT_FALSE(input->isBack);
}

TEST_F(BackKeyTest, InTheCafeTheMapOpensOverTheSceneAndClosingRestoresTheKey) {
    Build("Cafe", "MapWithout");
    HoldBack(0.1);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_TRUE(Shown("Cafe"));  // not hidden underneath
    EXPECT_EQ(input->back, BackOption::Option);
    HoldBack(0.1);
    EXPECT_TRUE(Shown("Map/Option"));
    HoldBack(0.1);
    EXPECT_FALSE(Shown("Map/Option"));
    map->ToOrigin();
    EXPECT_FALSE(Shown("Map/MapPanel"));
    EXPECT_EQ(input->back, BackOption::MapWithout);
}

TEST_F(BackKeyTest, ClosingTheMapPicksTheKeyByTheMainObjectsName) {
    struct Row {
        const char* main;
        BackOption expected;
    };
    const Row rows[] = {{"Cafe", BackOption::MapWithout}, {"Find", BackOption::MapWithout}, {"Tree", BackOption::MapWithAction},
                        {"Villa", BackOption::MapWithAction}, {"Parttime", BackOption::MapWithAction}, {"Shop", BackOption::Map}};
    for (const Row& r : rows) {
        for (auto* root : world.Roots()) world.Destroy(root);
        world.Step(kStep);
        Build(r.main, "Map");
        map->ToMap();
        EXPECT_FALSE(Shown(r.main));  // the map in place of the scene
        map->ToOrigin();
        EXPECT_TRUE(Shown(r.main));
        EXPECT_EQ(input->back, r.expected) << r.main;
    }
}

TEST_F(BackKeyTest, InTheTreeTheKeyRunsTheSceneActionThenOpensTheMap) {
    Build("Tree", "MapWithAction");
    int paused = 0;
    input->action = [&] { ++paused; };
    HoldBack(0.1);
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_FALSE(Shown("Tree"));
}

TEST_F(BackKeyTest, TheManualTurnsRoundAndFollowsTheLanguage) {
    Build("Cafe", "Map");
    map->ToMap();
    for (int language : {1, 2}) {
        Singleton<SettingMng>::Instance().Value().SetLanguage(language);
        map->OpenManual();
        const char* shownPath = language == 2 ? "Map/MapPanel/ManualEng" : "Map/MapPanel/Manual";
        const char* hiddenPath = language == 2 ? "Map/MapPanel/Manual" : "Map/MapPanel/ManualEng";
        EXPECT_TRUE(Shown(shownPath));
        EXPECT_FALSE(Shown(hiddenPath));
        auto* manual = world.FindPath(shownPath)->GetComponent<ManualMng>();
        ASSERT_EQ(manual->PageCount(), 14);
        manual->ToPrev();
        EXPECT_EQ(manual->prevPage, 13);
        manual->ToNext();
        EXPECT_EQ(manual->prevPage, 0);
        manual->ManualOff();
        EXPECT_FALSE(Shown(shownPath));
    }
}

}  // namespace game::test
