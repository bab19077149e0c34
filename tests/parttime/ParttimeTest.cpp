/*
 * Boots the game's state for a screen test, then lets the test set friend values, jobs and tickets
 * and drive one engine world by hand. The world stays null until LoadScene or LoadPrefab creates
 * it, so one of them must come before any tap, lookup, ad or Run. State is normally arranged
 * first, since loading already runs a frame on it.
 */
#include "parttime/ParttimeTest.h"

#include "cafe/CafeSceneTest.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/FriendMng.h"
#include "core/InventoryMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "parttime/ParttimeComponents.h"
#include "platform/ads/ScriptedVideoProvider.h"
#include "services/AdMng.h"
#include "services/ServiceProviders.h"

namespace parttime::test {

using game::Singleton;

void ParttimeTest::SetUp() {
    GameTest::SetUp();
    engine::Resources::SetRoot(BERRY_ASSETS_DIR);
    cafe::test::RegisterTown(&parttime::RegisterComponents);
    Boot();
    cafe::GameState::SkipCafeHelp();
    Singleton<game::SettingMng>::Instance().Value().SetLanguage(game::Language::Korean);
    SetRoster({});
}

void ParttimeTest::TearDown() {
    // The world goes first, so its components are destroyed before the service providers are
    // reset.
    world.reset();
    services::ServiceProviders::Reset();
    GameTest::TearDown();
}

void ParttimeTest::SetValues(game::FriendType type, game::Parttime job, int value, int happiness) {
    auto frd = Met(type);
    ASSERT_TRUE(frd) << game::Name(type) << " is not met";
    // The job's facts hold a pointer to member, which picks the status field to write.
    frd->status.*game::FactsOf(job).needed = value;
    frd->status.happiness = happiness;
    Singleton<game::MyFrdMng>::Instance().Save();
}

void ParttimeTest::SendTo(game::Parttime job, game::FriendType type, double minutesAgo) {
    auto& record = Singleton<game::ParttimeDataMng>::Instance().Value();
    const engine::DateTime now = engine::Clock::Now();
    // The clock is turned back only while the start time is recorded: with minutesAgo 2 it stands
    // 120 seconds earlier, then returns before the friend is assigned.
    engine::Clock::SetFixed(now - engine::TimeSpan::FromSeconds(minutesAgo * 60));
    record.ChangeTime(job);
    engine::Clock::SetFixed(now);
    record.ChangeFrd(job, type);
}

void ParttimeTest::SetTickets(int tickets) {
    auto& inventory = Singleton<game::InventoryMng>::Instance().Value();
    // Spending all held tickets first makes the result exact: holding 3 and asking for 5 leaves 5,
    // not 8.
    inventory.UseTicket(inventory.Ticket());
    inventory.AddTicket(tickets);
}

void ParttimeTest::LoadScene(const std::string& scene) {
    // Destroys the old world before the new one is built, so two never exist together. Object
    // pointers from the earlier world dangle afterwards.
    world.reset();
    world = std::make_unique<engine::World>();
    ASSERT_TRUE(world->LoadSceneNow(scene));
    world->Step(kStep);
}

engine::GameObject* ParttimeTest::LoadPrefab(const std::string& path) {
    world.reset();
    world = std::make_unique<engine::World>();
    engine::GameObject* o = world->Instantiate(path, nullptr);
    world->Step(kStep);
    return o;
}

bool ParttimeTest::Tap(const std::string& path) { return Tap(world->FindPath(path)); }

bool ParttimeTest::Tap(engine::GameObject* o) {
    if (!cafe::test::Press(*world, o)) return false;
    Run(kStep);
    return true;
}

bool ParttimeTest::Press(const std::string& path) {
    if (!cafe::test::Press(*world, world->FindPath(path))) return false;
    // One frame of 1/60 s, where Tap lets 0.1 s pass, the time of six such frames.
    Run(kGameFrame, kGameFrame);
    return true;
}

void ParttimeTest::AddRewardingAds() {
    // The controller belongs to the current world, so loading another scene or prefab discards it.
    auto* ad = world->CreateObject("AdMng")->AddComponent<services::AdMng>();
    ad->rewardBasedVideo = std::make_shared<platform::ScriptedVideoProvider>(platform::ScriptedVideoProvider::Mode::Reward);
    ad->Init();
}

bool ParttimeTest::Shown(const std::string& path) const {
    engine::GameObject* o = world->FindPath(path);
    return o && o->ActiveInHierarchy();
}

std::string ParttimeTest::TextAt(const std::string& path) const {
    engine::GameObject* o = world->FindPath(path);
    // A missing object and an object without text give the same result.
    auto* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->GetText() : "<none>";
}

void ParttimeTest::Run(double seconds, double step) {
    cafe::test::RunFrames(*world, seconds, step);
}

}  // namespace parttime::test
