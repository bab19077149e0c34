/*
 * Boots the game's state, loads the cafe scene into a fresh world and drives it by hand. SetUp
 * comes before LoadCafe, which fills world, cafeMng and customers; Tap and Run dereference world,
 * so they need a loaded cafe. Tap goes through Press and then Run, and RunFrames beneath them
 * keeps the world's time and the fixed clock in step.
 */
#include "cafe/CafeSceneTest.h"

#include <vector>

#include "base/Singleton.h"
#include "boot/BootComponents.h"
#include "cafe/CafeComponents.h"
#include "cafe/CafeMng.h"
#include "cafe/CustomerMng.h"
#include "cafe/GameState.h"
#include "core/EmployeeDataMng.h"
#include "core/FriendMng.h"
#include "core/MyFrdMng.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"
#include "services/ServiceComponents.h"
#include "services/ServiceProviders.h"
#include "town/TownComponents.h"
#include "ui/UiComponents.h"

namespace cafe::test {

using game::Singleton;

void RegisterTown(void (*screen)()) {
    engine::RegisterEngineComponents();
    ui::RegisterComponents();
    game::RegisterBootComponents();
    game::RegisterTownComponents();
    services::RegisterComponents();
    cafe::RegisterComponents();
    if (screen) screen();
    services::ServiceProviders::Reset();
}

void RunFrames(engine::World& world, double seconds, double step) {
    // Rounded to the nearest whole frame: 1.1 s in steps of 0.25 gives 4.9, cut to 4 frames, so
    // 1.0 s is played.
    const int frames = static_cast<int>(seconds / step + 0.5);
    for (int i = 0; i < frames; ++i) {
        world.Step(step);
        engine::Clock::Advance(engine::TimeSpan::FromSeconds(step));
    }
}

bool Press(engine::World& world, engine::GameObject* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    const engine::Vec2 at = o->WorldRect().Center();
    // Checked first so that a covered object reports false instead of whatever lies in front
    // taking the press.
    if (!world.TouchReaches(*o, at)) return false;
    world.PointerDown(at);
    world.PointerUp(at);
    return true;
}

void CafeSceneTest::SetUp() {
    GameTest::SetUp();
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    RegisterTown();
    Boot();
    GameState::SkipCafeHelp();
    SetRoster({});
}

void CafeSceneTest::TearDown() {
    world.reset();
    services::ServiceProviders::Reset();
    GameTest::TearDown();
}

void CafeSceneTest::LoadCafe() {
    // As if the player had just left the cafe: the barista has earned nothing to pay out on opening.
    Singleton<game::EmployeeDataMng>::Instance().Value().ChangeCafeCloseTime(engine::Clock::Now());
    // A second call in one test acts as a restart: the old world is destroyed before the new one
    // exists, and pointers taken from it dangle.
    world.reset();
    world = std::make_unique<engine::World>();
    ASSERT_TRUE(world->LoadSceneNow("cafe_scene"));
    world->Step(kStep);
    cafeMng = world->FindFirst<CafeMng>(true);
    customers = world->FindFirst<CustomerMng>(true);
    ASSERT_NE(cafeMng, nullptr);
    ASSERT_NE(customers, nullptr);
}

bool CafeSceneTest::Tap(const std::string& path) {
    if (!Press(*world, world->FindPath(path))) return false;
    Run(kStep);
    return true;
}

void CafeSceneTest::Run(double seconds, double step) {
    RunFrames(*world, seconds, step);
}

}  // namespace cafe::test
