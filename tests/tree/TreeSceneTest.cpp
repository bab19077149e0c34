/*
 * Builds the state that the tree tests share and offers the steps they are made of. SetUp fills
 * the singletons but loads no scene, so a test can still change data before it calls LoadTree.
 * After that the helpers find objects by path in the current world, press them and step time by
 * hand. Invite leads from the friend choice to the visit, PutOnTable fills the places and
 * ServeTable plays the game that follows the confirm.
 */
#include "tree/TreeSceneTest.h"

#include "cafe/CafeSceneTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "content/MenuMng.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "services/ServiceProviders.h"
#include "tree/TreeBubble.h"
#include "tree/TreeComponents.h"
#include "tree/TreeGame.h"
#include "ui/Movement.h"

namespace tree::test {

using game::Singleton;

void TreeSceneTest::SetUp() {
    GameTest::SetUp();
    // The asset root and the component registration are in place before Boot and before a scene is
    // loaded.
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    cafe::test::RegisterTown(&tree::RegisterComponents);
    Boot();
    cafe::GameState::SkipCafeHelp();
    Singleton<game::SettingMng>::Instance().Value().TreeTutoDone();
    Singleton<game::SettingMng>::Instance().Value().SetLanguage(game::Language::Korean);
    auto& roster = Singleton<game::MyFrdMng>::Instance().Value();
    const std::pair<game::FriendType, int> met[] = {{game::FriendType::Rabbit, 1}, {game::FriendType::Dog, 2},
                                                    {game::FriendType::Deer, 4},   {game::FriendType::Lesser, 3},
                                                    {game::FriendType::Dog6, 0}};
    for (const auto& [type, story] : met) {
        // The friend is added first because the next line uses the roster entry straight away.
        roster.Add(Singleton<game::FriendMng>::Instance().Get(type));
        roster.Get(type)->story = story;
    }
    Singleton<game::MyFrdMng>::Instance().Save();
    auto& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    jobs.ChangeBabysitterFrd(game::FriendType::Deer);
    jobs.ChangeBabysitterTime();
    SetBasket({{game::MenuType::Americano0, 2}, {game::MenuType::CafeLatte0, 2}, {game::MenuType::ChocoCake0, 2},
               {game::MenuType::StrawberryCake0, 1}});
}

void TreeSceneTest::TearDown() {
    // The world goes first, so that its objects are destroyed while the services and the game
    // state still stand.
    world.reset();
    services::ServiceProviders::Reset();
    GameTest::TearDown();
}

// Replaces the whole basket instead of adding to it. Counts of zero or less leave no entry, and an
// empty map gives an empty basket.
void TreeSceneTest::SetBasket(const std::map<game::MenuType, int>& menus) {
    auto& inventory = Singleton<game::InventoryMng>::Instance().Value();
    inventory.basket.Clear();
    for (const auto& [type, n] : menus)
        if (n > 0) inventory.basket.Set(type, game::MenuInfo{Singleton<game::MenuMng>::Instance().Get(type), n});
    Singleton<game::InventoryMng>::Instance().Save();
}

void TreeSceneTest::LoadTree() {
    // Destroying the old world first keeps two from existing at once, since a plain assignment
    // would build the new one before dropping the old. Pointers into the old world, game and
    // bubble among them, are invalid from here until they are looked up again below.
    world.reset();
    world = std::make_unique<engine::World>();
    ASSERT_TRUE(world->LoadSceneNow("tree_scene"));
    world->Step(kStep);
    game = world->FindFirst<TreeGame>(true);
    bubble = world->FindFirst<TreeBubble>(true);
    ASSERT_NE(game, nullptr);
    ASSERT_NE(bubble, nullptr);
}

void TreeSceneTest::Run(double seconds, double step) {
    cafe::test::RunFrames(*world, seconds, step);
}

bool TreeSceneTest::Tap(const std::string& path) {
    // A refused press runs no frame. A successful one costs 1/60 second, which adds to the times a
    // test measures with Run.
    if (!cafe::test::Press(*world, world->FindPath(path))) return false;
    Run(kStep);
    return true;
}

std::string TreeSceneTest::Face(game::FriendType type) const {
    return std::string(kBoard) + "FriendSelect/PagesFriend/PagesFriend(Clone)/" + std::string(game::Name(type));
}

void TreeSceneTest::Invite(game::FriendType first, game::FriendType second, int talker) {
    ASSERT_TRUE(Tap(Face(first)));
    ASSERT_TRUE(Tap(Face(second)));
    ASSERT_TRUE(Tap(std::string(kBoard) + "FriendSelect/BtnContact"));
    // Long enough for the friends to walk in; the name buttons don't exist for a tap before that.
    // Button 0 is the first friend, button 1 the second.
    Run(3.5);
    ASSERT_TRUE(Tap(std::string(kBoard) + "ChooseFriend/" + std::to_string(talker)));
}

void TreeSceneTest::PutOnTable(const std::vector<std::pair<game::MenuType, int>>& menus) {
    const std::string board = std::string(kBoard) + "MenuBoard/";
    // The board may still be open from an earlier call, in which case the basket button is left
    // alone.
    if (!Shown(board)) {
        ASSERT_TRUE(Tap(std::string(kBoard) + "BtnBasket"));
    }
    for (const auto& [type, mat] : menus) {
        ASSERT_TRUE(Tap(board + "PagesBasket/PagesBasket(Clone)/" + std::string(game::Name(type)))) << game::Name(type);
        // Touching a filled place empties it, so a menu sent to an occupied place leaves that
        // place empty.
        ASSERT_TRUE(Tap(board + "MenuSelect/Place" + std::to_string(mat)));
        ASSERT_TRUE(Tap(board + "MenuSelect/BtnClose"));
    }
}

void TreeSceneTest::ServeTable() {
    const std::string rythm = std::string(kBoard) + "RythmGame";
    // The limit of 200 rounds, about 53 seconds of world time, ends the loop if the game never
    // closes.
    for (int i = 0; i < 200 && Shown(rythm); ++i) {
        engine::GameObject* smiles = world->FindPath(rythm + "/Smiles");
        // A hit doesn't remove the smile, so one held at the mark can serve for many taps.
        if (smiles->ChildCount() == 0) {
            engine::GameObject* s = world->Instantiate("prefab/tree/Smile", smiles);
            s->SetLocalPosition(engine::Vec2{0, 0});
            s->GetComponent<ui::Movement>()->MoveDone();
        }
        // The result is ignored on purpose: after a menu's fifth hit the button doesn't answer,
        // yet time has to go on until the menu is served.
        Tap(rythm + "/ClickSmile");
        Run(0.25);
    }
    ASSERT_FALSE(Shown(rythm)) << "the serving game did not end";
}

int TreeSceneTest::Gauge() const {
    engine::GameObject* o = world->FindPath(std::string(kBoard) + "RythmGame/Gauge");
    auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
    if (!img || img->Sprite().empty()) return -1;
    // A sprite path ending in /3 gives 3.
    return std::atoi(img->Sprite().c_str() + img->Sprite().rfind('/') + 1);
}

bool TreeSceneTest::Shown(const std::string& path) const {
    std::string p = path;
    // Callers pass folder-like prefixes such as "Tree/Board/MenuBoard/", and the lookup is made
    // without the final slash.
    if (!p.empty() && p.back() == '/') p.pop_back();
    engine::GameObject* o = world->FindPath(p);
    return o && o->ActiveInHierarchy();
}

std::string TreeSceneTest::TextAt(const std::string& path) const {
    engine::GameObject* o = world->FindPath(path);
    auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->GetText() : std::string();
}

int TreeSceneTest::BasketCount(game::MenuType type) const {
    const game::MenuInfo* m = Singleton<game::InventoryMng>::Instance().Value().Get(type);
    return m ? m->cnt : 0;
}

}  // namespace tree::test
