/*
 * Drives the back key in a world built from a short scene text: a main object plus the town map
 * prefab. Tests hold or tap the key through the world, step it frame by frame, then read which
 * panels are active and which mode the input controller holds. Build has to run before anything
 * touches `input` or `map`, which are null until then. The settings singleton is shared with the
 * game code, so SetUp ends the tutorial in it first and a test that wants the tutorial turns it on
 * again.
 */
#include "town/InputController.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "boot/BootComponents.h"
#include "core/GameTest.h"
#include "core/SettingMng.h"
#include "engine/ComponentData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "town/BackKeyScreen.h"
#include "town/ManualMng.h"
#include "town/MapMng.h"
#include "town/TownComponents.h"
#include "ui/UiComponents.h"

namespace game::test {
namespace {

// One frame at 60 a second. Hold times are turned into whole frames with it.
constexpr double kStep = 1.0 / 60;

// A scene's main screen that declares its back-key mode in scene data, as scene controllers do.
class DeclaredScreen : public engine::ComponentOf<DeclaredScreen>, public BackKeyScreen {
public:
    BackOption back = BackOption::Map;
    BackOption ScreenBack() const override { return back; }
    // Without a "back" entry the mode is Map. The parse result is used unchecked, so the scene
    // text must name an existing mode.
    void Configure(const engine::ComponentData& data) override { back = *Parse<BackOption>(data.String("back", "Map")); }
};

// A scene with a main object of the given name, declaring a back-key mode or none, and the town map.
class BackKeyTest : public GameTest {
protected:
    // The component types must be registered before Build, because the scene text refers to
    // DeclaredScreen by its name.
    void SetUp() override {
        GameTest::SetUp();
        engine::Resources::SetRoot(BERRY_ASSETS_DIR);
        engine::RegisterEngineComponents();
        ui::RegisterComponents();
        RegisterTownComponents();
        engine::ComponentRegistry::Register<DeclaredScreen>("DeclaredScreen");
        Singleton<SettingMng>::Instance().Load();
        Singleton<SettingMng>::Instance().Value().TutorialDone();
    }

    // Puts the scene together as JSON. "Cafe" with no declared mode gives a bare named object;
    // with "MapWithout" it also gets a DeclaredScreen carrying that mode. The function returns
    // void because ASSERT_TRUE needs that.
    void Build(const std::string& mainName, const std::string& back, const char* declared = nullptr) {
        const std::string screen =
            declared ? R"(, "components": [{"type": "DeclaredScreen", "back": ")" + std::string(declared) + R"("}])" : std::string();
        const std::string text = R"({"objects": [{"name": ")" + mainName + "\"" + screen + R"(}, {"prefab": "prefab/town/Map"}]})";
        auto roots = engine::SceneLoader::BuildFromText(text, "test scene");
        ASSERT_TRUE(roots);
        for (auto& r : *roots) world.Adopt(std::move(r), nullptr);
        input = world.FindPath("Map")->GetComponent<InputController>();
        map = world.FindPath("Map/MapPanel")->GetComponent<MapMng>();
        ASSERT_TRUE(input && map);
        // The key's starting mode is set by hand, apart from what the main object declares. The
        // two may differ: the declared one is expected only after the map has been closed.
        input->back = *Parse<BackOption>(back);
        world.Step(kStep);
    }

    // Holds the back key for `seconds`.
    void HoldBack(double seconds) {
        world.SetBackHeld(true);
        // The added half rounds to the nearest frame. 0.1 s is 6 frames, even if the division
        // comes out just under 6.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) world.Step(kStep);
        world.SetBackHeld(false);
        // 24 frames are 0.4 s, longer than the 0.3 s between repeats, so the next HoldBack counts
        // as a fresh press.
        for (int i = 0; i < 24; ++i) world.Step(kStep);  // past the repeat guard
    }

    // An object counts as shown only when its parents are active too. The path must exist in the
    // world.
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
        // Either flip of `isBack` counts, opening as well as closing. With a repeat every 0.3 s,
        // about 18 frames, the fifth flip would come at 1.2 s, after the loop has ended.
        if (input->isBack != last) ++toggles, last = input->isBack;
    }
    EXPECT_EQ(toggles, 4);  // at 0, 0.3, 0.6 and 0.9 s
}

// A desktop key tap during a slow frame: the press and the release both arrive before the next frame.
// The press still counts once, and the key is up again after that frame.
TEST_F(BackKeyTest, APressReleasedBeforeAnyFrameStillOpensTheMapOnce) {
    Build("Cafe", "MapWithout");
    world.SetBackHeld(true);
    // No frame runs between press and release, so the press has to be remembered until the next
    // step; looking only at whether the key is down would miss it.
    world.SetBackHeld(false);
    world.Step(kStep);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_FALSE(world.BackHeld());
    // A full second covers several repeat intervals. A key still taken as held would open the
    // option panel in that time.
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
    // Set after SetUp has ended the tutorial, and before Build runs the first frame.
    Singleton<SettingMng>::Instance().Value().isTutorial = true;  // a new player
    Build("Cafe", "MapWithout", "MapWithout");
    HoldBack(0.1);
    EXPECT_FALSE(Shown("Map/MapPanel"));
    EXPECT_FALSE(Shown("Map/Option"));
    // An unchanged mode shows that the press was dropped altogether, since opening the map would
    // have switched the key to Option.
    EXPECT_EQ(input->back, BackOption::MapWithout);
    EXPECT_FALSE(input->isBack);
}

TEST_F(BackKeyTest, InTheCafeTheMapOpensOverTheSceneAndClosingRestoresTheKey) {
    Build("Cafe", "MapWithout", "MapWithout");
    HoldBack(0.1);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_TRUE(Shown("Cafe"));  // not hidden underneath
    // While the map is open the key works the option panel, so the next two holds open and close
    // that panel and leave the map alone.
    EXPECT_EQ(input->back, BackOption::Option);
    HoldBack(0.1);
    EXPECT_TRUE(Shown("Map/Option"));
    HoldBack(0.1);
    EXPECT_FALSE(Shown("Map/Option"));
    map->ToOrigin();
    EXPECT_FALSE(Shown("Map/MapPanel"));
    EXPECT_EQ(input->back, BackOption::MapWithout);
}

TEST_F(BackKeyTest, ClosingTheMapGivesTheKeyTheModeTheMainScreenDeclares) {
    struct Row {
        const char* main;
        const char* declared;  // null: the main object declares nothing
        BackOption expected;
    };
    const Row rows[] = {{"Cafe", "MapWithout", BackOption::MapWithout},
                        {"Find", "MapWithout", BackOption::MapWithout},
                        {"Tree", "MapWithAction", BackOption::MapWithAction},
                        {"Villa", "MapWithAction", BackOption::MapWithAction},
                        {"Parttime", "MapWithAction", BackOption::MapWithAction},
                        {"Shop", nullptr, BackOption::Map},
                        // The object's name plays no part.
                        {"Cafe", "MapWithAction", BackOption::MapWithAction},
                        {"Tree", nullptr, BackOption::Map}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.main) + " declaring " + (r.declared ? r.declared : "nothing"));
        // The rows share one world. The old roots are destroyed and given a frame to go, so that
        // Build's path lookups meet the new "Map" and not the one from the row before.
        for (auto* root : world.Roots()) world.Destroy(root);
        world.Step(kStep);
        Build(r.main, "Map", r.declared);
        map->ToMap();
        EXPECT_FALSE(Shown(r.main));  // the map in place of the scene
        map->ToOrigin();
        EXPECT_TRUE(Shown(r.main));
        EXPECT_EQ(input->back, r.expected);
    }
}

TEST_F(BackKeyTest, InTheTreeTheKeyRunsTheSceneActionThenOpensTheMap) {
    Build("Tree", "MapWithAction", "MapWithAction");
    int paused = 0;
    input->action = [&] { ++paused; };
    // The hold lasts 6 frames, well inside the 0.3 s repeat interval, so the action is expected
    // exactly once.
    HoldBack(0.1);
    EXPECT_EQ(paused, 1);
    EXPECT_TRUE(Shown("Map/MapPanel"));
    EXPECT_FALSE(Shown("Tree"));
}

TEST_F(BackKeyTest, TheManualTurnsRoundAndFollowsTheLanguage) {
    Build("Cafe", "Map");
    map->ToMap();
    for (Language language : {Language::Korean, Language::English}) {
        // The language is set before the manual opens, because opening picks the panel for the
        // current language.
        Singleton<SettingMng>::Instance().Value().SetLanguage(language);
        map->OpenManual();
        const bool english = language == Language::English;
        const char* shownPath = english ? "Map/MapPanel/ManualEng" : "Map/MapPanel/Manual";
        const char* hiddenPath = english ? "Map/MapPanel/Manual" : "Map/MapPanel/ManualEng";
        EXPECT_TRUE(Shown(shownPath));
        EXPECT_FALSE(Shown(hiddenPath));
        auto* manual = world.FindPath(shownPath)->GetComponent<ManualMng>();
        ASSERT_EQ(manual->PageCount(), 14);
        manual->ToPrev();
        // Pages count from 0 and wrap at both ends: back from page 0 of 14 gives 13, and forward
        // from 13 gives 0 again.
        EXPECT_EQ(manual->prevPage, 13);
        manual->ToNext();
        EXPECT_EQ(manual->prevPage, 0);
        // Closed before the loop goes on, so the next language starts with neither manual open.
        manual->ManualOff();
        EXPECT_FALSE(Shown(shownPath));
    }
}

}  // namespace game::test
