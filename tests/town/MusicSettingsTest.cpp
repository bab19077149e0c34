/*
 * Checks the music controller and the settings panel in a bare service world, with a counting
 * player in place of real sound. The fixture hands that player to the world before a test makes a
 * controller, so each test can read starts and stops from it. Other results are read from the
 * recorded event names, the saved settings and the label texts. The controller keeps a static
 * pointer to itself that outlives a world, so it is cleared after each test.
 */
#include "services/MusicController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "core/SettingMng.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/Text.h"
#include "services/ServiceComponents.h"
#include "services/ServiceTest.h"
#include "town/Settings.h"
#include "town/TownComponents.h"
#include "ui/TextSetting.h"
#include "ui/UiComponents.h"

namespace services::test {
namespace {

// A music player that counts how often the track was started.
class CountingPlayer : public engine::MusicPlayer {
public:
    // A call while the track plays changes nothing, so `starts` counts real starts and not calls.
    void Play(const std::string& path) override {
        if (playing) return;
        playing = true;
        ++starts;
        last = path;
    }
    void Stop() override { playing = false; }
    bool IsPlaying() const override { return playing; }
    int starts = 0;
    bool playing = false;
    std::string last;
};

class MusicSettingsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The world gets a pointer to the fixture's own player, which lets tests read the counts
        // directly.
        world->SetMusic(&player);
        engine::Resources::SetRoot(BERRY_ASSETS_DIR);
        engine::RegisterEngineComponents();
        ui::RegisterComponents();
        RegisterComponents();
        game::RegisterTownComponents();
    }
    void TearDown() override {
        // Left set, the pointer would lead into the previous test's world, and the next test's
        // first controller would look like a later one.
        MusicController::instance = nullptr;
        ServiceTest::TearDown();
    }
    MusicController* MakeMusic() {
        engine::GameObject* o = world->CreateObject("Music");
        o->SetTag("music");
        return o->AddComponent<MusicController>();
    }
    CountingPlayer player;
};

}  // namespace

TEST_F(MusicSettingsTest, ATwelveMinuteRunSendsTheFirstThreePlayTimes) {
    MakeMusic();
    // 7205 steps of 0.1 s make 720.5 s. The 5 extra steps keep rounding in the summed time from
    // ending the run just short of twelve minutes.
    for (int i = 0; i < 12 * 60 * 10 + 5; ++i) world->Step(0.1);
    std::vector<std::string> playTimes;
    // `rfind` from position 0 matches only at the start of the name, so this keeps the events that
    // begin with "play_time".
    for (const std::string& e : EventNames())
        if (e.rfind("play_time", 0) == 0) playTimes.push_back(e);
    EXPECT_EQ(playTimes, (std::vector<std::string>{"play_time1", "play_time5", "play_time10"}));
}

TEST_F(MusicSettingsTest, ALaterControllerRemovesItselfAndTheFirstLivesAcrossScenes) {
    MusicController* first = MakeMusic();
    MakeMusic();
    // The second controller needs a frame to remove itself; the counts below hold only after it.
    Frames(1);
    EXPECT_EQ(world->FindAll<MusicController>().size(), 1u);
    EXPECT_EQ(MusicController::instance, first);
    EXPECT_EQ(world->Survivors().size(), 1u);
}

TEST_F(MusicSettingsTest, TheMusicButtonsFollowTheSettingAndDoNotRestartTheTrack) {
    MakeMusic();
    engine::GameObject* panel = world->CreateObject("Settings");
    auto* settings = panel->AddComponent<game::Settings>();
    settings->SoundOn();
    settings->SoundOn();  // already playing: not started again
    EXPECT_EQ(player.starts, 1);
    EXPECT_EQ(player.last, MusicController::track);
    settings->SoundOff();
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(game::Singleton<game::SettingMng>::Instance().Value().PlayMusic());
    settings->SoundOn();
    // The second start comes from the stop in between: on, on, off, on gives two starts.
    EXPECT_EQ(player.starts, 2);
    EXPECT_TRUE(game::Singleton<game::SettingMng>::Instance().Value().PlayMusic());
}

TEST_F(MusicSettingsTest, ALanguageSwitchRelabelsEveryLabelOfTheScreenBothWays) {
    auto roots = engine::SceneLoader::BuildFromText(R"({"objects": [{"prefab": "prefab/town/Settings", "active": true}]})", "test");
    ASSERT_TRUE(roots);
    for (auto& r : *roots) world->Adopt(std::move(r), nullptr);
    auto* settings = world->FindFirst<game::Settings>(true);
    ASSERT_NE(settings, nullptr);
    // Inactive labels are included, and the list is taken once, so index i means the same label in
    // each of the text lists compared below.
    const auto labels = world->FindAll<ui::TextSetting>(true);
    ASSERT_GE(labels.size(), 6u);
    auto texts = [&] {
        std::vector<std::string> out;
        for (auto* l : labels) out.push_back(l->Object().GetComponent<engine::Text>()->GetText());
        return out;
    };
    // Korean is set outright first, so the comparison does not depend on the language the settings
    // began with.
    settings->SetLanKor();
    const auto korean = texts();
    settings->SetLanEng();
    const auto english = texts();
    settings->SetLanKor();
    EXPECT_EQ(texts(), korean);
    for (size_t i = 0; i < labels.size(); ++i) {
        // The name of the label's object tells which label failed, and picks out the two language
        // names that read the same in both languages.
        const std::string key = labels[i]->Object().Name();
        EXPECT_FALSE(english[i].empty()) << key;
        // Every label but the language names themselves changes with the language.
        if (key != "Korean" && key != "English") {
            EXPECT_NE(english[i], korean[i]) << key;
        }
    }
    EXPECT_TRUE(world->FindPath("Settings/Card/LanKor/Selected")->ActiveSelf());
    EXPECT_FALSE(world->FindPath("Settings/Card/LanEng/Selected")->ActiveSelf());
}

}  // namespace services::test
