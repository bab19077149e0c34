/*
 * Boots the shipped game in a throwaway data folder and gives tests the means to walk its scenes.
 * SetUp puts folder, clock, seed, assets and component types in place before the boot sequence
 * runs, and TearDown undoes the global state. ForEachScene hands a check one loaded world at a
 * time; inside it a test can open hidden objects with ShowWithAncestors, switch the language of
 * the labels, and pass the returned ids to Hide.
 */
#include "app/ShippedGameTest.h"

#include <algorithm>
#include <string>
#include <vector>

#include <stdlib.h>

#include "app/GameRegistry.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/LanguageScript.h"
#include "core/SettingMng.h"
#include "core/BootSequence.h"
#include "engine/Clock.h"
#include "engine/DataFolder.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "platform/web/WebProvider.h"
#include "services/ServiceProviders.h"
#include "ui/LocalText.h"
#include "ui/TextSetting.h"

namespace app::test {

namespace fs = std::filesystem;

namespace {

// The shipped game's tests never reach for the cross-promotion server.
class NoWeb : public platform::WebProvider {
public:
    bool Reachable() override { return false; }
    // Answers before returning, on the caller's thread, so a request ends as offline without a
    // frame having to pass.
    void Get(const std::string&, std::size_t, Done done) override { done({Response::Status::NetworkError, "", "offline"}); }
    bool Open(const std::string&) override { return false; }
};

}  // namespace

void ShippedGameTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "berry-shipped-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer, and
    // `folder` can take the path only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::DataFolder::SetPath(folder);
    engine::Clock::SetFixed(engine::DateTime::FromParts(2026, 12, 23, 10, 0, 0));
    engine::Random::Seed(7);
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    engine::SceneLoader::ClearCache();
    GameRegistry::RegisterAll();
    game::BootSequence::Run();
    services::ServiceProviders::SetWeb(std::make_shared<NoWeb>());
}

void ShippedGameTest::TearDown() {
    services::ServiceProviders::Reset();
    game::Managers::ResetAll();
    engine::Prefs::Reset();
    engine::Clock::SetSource({});
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void ShippedGameTest::SeeEveryFirstHelp() {
    cafe::GameState::SkipCafeHelp();
    auto& setting = game::Singleton<game::SettingMng>::Instance().Value();
    setting.SalonTutoDone();
    setting.SandTutoDone();
    setting.DeliTutoDone();
    setting.TreeTutoDone();
    setting.ParttimeTutoDone();
    setting.PartchooseTutoDone();
    setting.BabyTutoDone();
}

void ShippedGameTest::ShowLanguage(engine::World& world, game::Language language) {
    game::Singleton<game::SettingMng>::Instance().Value().SetLanguage(language);
    // The texts are loaded for the new language before the labels are told to change, or they
    // would pick up the old ones.
    game::Singleton<game::LanguageScript>::Instance().Init();
    for (ui::TextSetting* label : world.FindAll<ui::TextSetting>(true)) label->Change();
    for (ui::LocalText* label : world.FindAll<ui::LocalText>(true)) label->Change();
}

void ShippedGameTest::Frames(engine::World& world) {
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
}

std::vector<engine::ObjectId> ShippedGameTest::ShowWithAncestors(engine::GameObject* o) {
    std::vector<engine::GameObject*> hidden;
    for (; o; o = o->Parent())
        if (!o->ActiveSelf()) hidden.push_back(o);
    std::vector<engine::ObjectId> shown;
    // The climb met the innermost object first, so it is walked backwards. For a hidden picture in
    // a shown row of a hidden panel, `hidden` is picture, panel and `shown` becomes panel,
    // picture.
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) {
        shown.push_back((*it)->Id());
        (*it)->SetActive(true);
    }
    return shown;
}

void ShippedGameTest::Hide(const std::vector<engine::ObjectId>& shown) {
    // An id whose object was destroyed since it was shown gives null and is passed over.
    for (engine::ObjectId s : shown)
        if (engine::GameObject* o = s.Get()) o->SetActive(false);
}

std::vector<std::pair<engine::ObjectId, float>> BandedPictures(engine::World& world) {
    std::vector<std::pair<engine::ObjectId, float>> found;
    for (engine::Image* image : world.FindAll<engine::Image>(true))
        for (const Banded& b : kBanded)
            if (image->Sprite() == b.sprite) found.emplace_back(image->Object().Id(), b.band);
    return found;
}

void ShippedGameTest::ForEachScene(const std::function<void(const std::string& scene, engine::World& world)>& check) {
    std::vector<std::string> scenes;
    for (const auto& entry : fs::directory_iterator(fs::path(BERRY_ASSETS_DIR) / "scene")) scenes.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the scenes the same on each
    // machine.
    std::sort(scenes.begin(), scenes.end());
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        engine::World world;
        if (!world.LoadSceneNow(scene)) {
            ADD_FAILURE() << "the scene does not load";
            continue;
        }
        Frames(world);
        check(scene, world);
    }
}

}  // namespace app::test
