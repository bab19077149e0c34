/*
 * Boots the game in Korean without friend items, then lets a test load the find scene, touch it by
 * object path and read back what is shown. SetUp prepares the saved state; SetBerry and SetItem
 * change it, normally before LoadFind builds the screen from it. Tap and Run are what move the
 * world on.
 */
#include "find/FindSceneTest.h"

#include <vector>

#include "cafe/CafeSceneTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "content/EnumNames.h"
#include "core/InventoryMng.h"
#include "core/SettingMng.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "find/FindComponents.h"
#include "services/ServiceProviders.h"

namespace find::test {

using game::Singleton;

void FindSceneTest::SetUp() {
    GameTest::SetUp();
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    cafe::test::RegisterTown(&find::RegisterComponents);
    Boot();
    cafe::GameState::SkipCafeHelp();
    Singleton<game::SettingMng>::Instance().Value().SetLanguage(game::Language::Korean);
    // No friend items to begin with: each test gives the ones it plays with.
    std::vector<game::ItemType> traces;
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    // The types are gathered first and subtracted afterwards, so the inventory is not changed
    // while ForEach walks it.
    inventory.ForEach([&](game::ItemType type, const game::ItemInfo& held) {
        if (held.meta && held.meta->option == game::ItemOption::friend_) traces.push_back(type);
    });
    for (game::ItemType type : traces) inventory.Sub(type, inventory.CountItem(type));
}

void FindSceneTest::TearDown() {
    // The world goes first, while the services and the base fixture's state are still there for
    // its objects.
    world.reset();
    services::ServiceProviders::Reset();
    GameTest::TearDown();
}

void FindSceneTest::LoadFind() {
    // The old world is destroyed here, so object and component pointers taken before this call are
    // dead.
    world.reset();
    world = std::make_unique<engine::World>();
    ASSERT_TRUE(world->LoadSceneNow("find_scene"));
    world->Step(kStep);
}

void FindSceneTest::Run(double seconds, double step) {
    cafe::test::RunFrames(*world, seconds, step);
}

bool FindSceneTest::Tap(const std::string& path) {
    if (!cafe::test::Press(*world, world->FindPath(path))) return false;
    // A short frame, not kStep, so that many taps in a row hardly move the game's time.
    world->Step(1.0 / 60);
    return true;
}

bool FindSceneTest::Shown(const std::string& path) const {
    engine::GameObject* o = world->FindPath(path);
    return o && o->ActiveInHierarchy();
}

std::string FindSceneTest::TextOf(const std::string& path) const {
    engine::GameObject* o = world->FindPath(path);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    // The path in the fallback text makes a failed comparison say which object was missing.
    return t ? t->GetText() : "<no text at " + path + ">";
}

void FindSceneTest::SetBerry(int berry) {
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    inventory.berry = berry;
    Singleton<game::InventoryMng>::Instance().Save();
}

void FindSceneTest::SetItem(const char* friendItem, int count) {
    const auto type = game::Parse<game::ItemType>(friendItem);
    ASSERT_TRUE(type) << friendItem;
    game::Inventory& inventory = Singleton<game::InventoryMng>::Instance().Value();
    // Taking away all that is held first makes `count` the exact total, and 0 leaves none.
    inventory.Sub(*type, inventory.CountItem(*type));
    if (count > 0) inventory.Add(*type, count);
}

}  // namespace find::test
