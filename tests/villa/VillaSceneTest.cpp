/*
 * Builds a throwaway asset folder out of links, boots the game's singletons on it in a known
 * state, and drives the villa scene with simulated presses and frames of fixed length. A test
 * first prepares chapters, items and language, then calls LoadVilla, since the tap and lookup
 * helpers need the world made there. The asset root and scene cache are shared by the whole
 * process, so teardown puts back the one and clears the other for the next test.
 */
#include "villa/VillaSceneTest.h"

#include <stdlib.h>

#include "cafe/CafeSceneTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/SettingMng.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/Text.h"
#include "services/ServiceProviders.h"
#include "villa/FriendInfo.h"
#include "villa/MyItemBoard.h"
#include "villa/StoryBoard.h"
#include "villa/VillaComponents.h"

namespace villa::test {

using game::Singleton;
namespace fs = std::filesystem;

void VillaSceneTest::SetUp() {
    GameTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "berry-villa-assets-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so pattern holds the real folder name
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assets = pattern;
    for (const char* dir : {"scene", "prefab", "img"}) fs::create_directory_symlink(fs::path(BERRY_ASSETS_DIR) / dir, assets / dir);
    fs::create_directory_symlink(fs::path(BERRY_TEST_DATA) / "villa" / "story", assets / "story");
    engine::Resources::SetRoot(assets);
    // Scenes cached under an earlier root would otherwise be served in place of those under the
    // new one.
    engine::SceneLoader::ClearCache();
    cafe::test::RegisterTown(&villa::RegisterComponents);
    Boot();
    cafe::GameState::SkipCafeHelp();
    Singleton<game::SettingMng>::Instance().Value().VillaTutoDone();
    // No items but those a test gives.
    auto& inventory = Singleton<game::InventoryMng>::Instance().Value();
    std::vector<std::pair<game::ItemType, int>> held;
    // The items are copied out first, because subtracting inside ForEach would change the
    // inventory while it is being walked.
    inventory.ForEach([&](game::ItemType t, const game::ItemInfo& i) { held.emplace_back(t, i.cnt); });
    for (const auto& [t, n] : held) inventory.Sub(t, n);
    SetRoster({game::FriendType::Rabbit, game::FriendType::Dog, game::FriendType::Deer, game::FriendType::Lesser,
               game::FriendType::Dog6});
}

void VillaSceneTest::TearDown() {
    // The world goes first, while the services and asset root it ran with are still in place.
    world.reset();
    services::ServiceProviders::Reset();
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    engine::SceneLoader::ClearCache();
    std::error_code ec;
    // Removes the links themselves, not the shipped folders they point to; with ec a failed
    // removal does not throw.
    fs::remove_all(assets, ec);
    GameTest::TearDown();
}

// Story 4 and above share quest row 3. With three quests and questsDone false, the first two get
// done equal to times and the third stays one short.
void VillaSceneTest::SetChapter(game::FriendType type, int story, bool questsDone) {
    auto f = Met(type);
    ASSERT_TRUE(f);
    f->story = story;
    auto& row = f->quest[static_cast<size_t>(story >= 4 ? 3 : story)];
    // Index of the last filled cell; it stays -1 for an empty row, and then the loop below changes
    // nothing.
    int last = -1;
    for (int c = 0; c < 3; ++c)
        if (row[static_cast<size_t>(c)]) last = c;
    for (int c = 0; c <= last; ++c) {
        auto& q = *row[static_cast<size_t>(c)];
        q.done = questsDone || c != last ? q.times : q.times - 1;
    }
    Singleton<game::MyFrdMng>::Instance().Save();
}

void VillaSceneTest::Give(game::ItemType item, int count) { Singleton<game::InventoryMng>::Instance().Value().Add(item, count); }

void VillaSceneTest::SetEnglish(bool english) {
    Singleton<game::SettingMng>::Instance().Value().SetLanguage(english ? game::Language::English : game::Language::Korean);
}

void VillaSceneTest::LoadVilla() {
    // Dropping the old world first keeps two from existing at once, as plain assignment would
    // build the new one before destroying the old.
    world.reset();
    world = std::make_unique<engine::World>();
    ASSERT_TRUE(world->LoadSceneNow("villa_scene"));
    world->Step(kStep);
}

void VillaSceneTest::Run(double seconds) {
    // Rounds to the nearest frame: 0.7 / 0.1 comes out just under 7 and would otherwise be cut to
    // 6.
    const int frames = static_cast<int>(seconds / kStep + 0.5);
    for (int i = 0; i < frames; ++i) world->Step(kStep);
}

bool VillaSceneTest::Tap(const std::string& path) { return Tap(world->FindPath(path)); }

bool VillaSceneTest::Tap(engine::GameObject* o) {
    if (!cafe::test::Press(*world, o)) return false;
    Run(kStep);
    return true;
}

bool VillaSceneTest::OpenProfile(game::FriendType type) {
    // Hidden pages hold friends too, hence the active check. A tap that lands but opens no profile
    // also gives false.
    for (engine::GameObject* page : world->FindPath("Villa/FriendsBoard")->Descendants())
        if (page->Name() == std::string(game::Name(type)) && page->ActiveInHierarchy()) return Tap(page) && Shown(kProfile);
    return false;
}

// Looks at the current page, then presses Next, so an item on an earlier page is not found. The
// guard ends the search after 40 pages if Next never stops taking presses.
bool VillaSceneTest::TapItem(game::ItemType item) {
    engine::GameObject* board = world->FindPath("Villa/ItemBoard");
    for (int guard = 0; board && guard < 40; ++guard) {
        for (engine::GameObject* o : board->Descendants())
            if (o->Name() == std::string(game::Name(item)) && o->ActiveInHierarchy()) return Tap(o);
        if (!Tap("Villa/ItemBoard/Next")) return false;
    }
    return false;
}

std::string VillaSceneTest::TextAt(const std::string& path) const {
    engine::GameObject* o = world->FindPath(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    // The placeholder makes a failed comparison name the path instead of crashing on a missing
    // object.
    return t ? t->GetText() : "<no text at " + path + ">";
}

bool VillaSceneTest::Shown(const std::string& path) const {
    engine::GameObject* o = world->FindPath(path);
    return o && o->ActiveInHierarchy();
}

FriendInfo* VillaSceneTest::Profile() const { return world->FindFirst<FriendInfo>(true); }
MyItemBoard* VillaSceneTest::Items() const { return world->FindFirst<MyItemBoard>(true); }
StoryBoard* VillaSceneTest::Story() const { return world->FindFirst<StoryBoard>(true); }

}  // namespace villa::test
