// What one frame of each part-time job game costs while it is played. The sandwich game midway
// through its first level: ingredients falling in all four lanes, some caught on the paper, those
// that fell before hidden under the lanes. The delivery game at its eighth level: the longest,
// fastest column on the belt over the 147 loaded parcels of the levels before, the lowest loaded
// just before it reaches the bottom so that the game goes on. Timed are the game step alone and the
// step with drawing it into the headless backend, each also as a share of a 16.7 ms frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "BenchSave.h"
#include "base/Singleton.h"
#include "cafe/GameState.h"
#include "core/FriendMng.h"
#include "core/MyFrdMng.h"
#include "core/ParttimeDataMng.h"
#include "core/SettingMng.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/sdl/SdlHeadlessBackend.h"
#include "parttime/DeliveryBoard.h"
#include "parttime/SandwichBoard.h"

namespace {

using game::Singleton;

constexpr double kFrame = 1.0 / 60;
constexpr double kBudget = 16.7e-3;  // seconds of one frame at 60 frames a second
constexpr int kSandwichFrames = 600;  // ten seconds of the level's thirty
constexpr int kDeliveryFrames = 300;  // five seconds of the last column's eight

// A played-in save in a data folder of its own, the games' help seen, a friend gone along to each job.
void PrepareOnce() {
    PrepareBenchSaveOnce("berry-job-bench", [] {
        auto& setting = Singleton<game::SettingMng>::Instance().Value();
        setting.SandTutoDone();
        setting.DeliTutoDone();
        auto friends = Singleton<game::FriendMng>::Instance().Value();
        Singleton<game::MyFrdMng>::Instance().Value().Add(friends[0]);
    });
}

void Frame(engine::World& world) {
    world.Step(kFrame);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(kFrame));
}

std::unique_ptr<engine::World> Open(engine::sdl::SdlHeadlessBackend& backend, const std::string& scene, game::Parttime job) {
    PrepareOnce();
    engine::Random::Seed(1);
    auto& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
    jobs.ChangeTime(job);
    jobs.ChangeFrd(job, Singleton<game::FriendMng>::Instance().Value()[0]->type);
    auto world = std::make_unique<engine::World>();
    world->SetTextMetrics(&backend.GetTextMetrics());
    world->SetMusic(&backend.GetMusic());
    if (!world->LoadSceneNow(scene)) throw std::runtime_error("no scene " + scene);
    Frame(*world);
    return world;
}

// The sandwich game five seconds into its first level.
std::unique_ptr<engine::World> Sandwich(engine::sdl::SdlHeadlessBackend& backend) {
    auto world = Open(backend, "sandwich_scene", game::Parttime::Sandwich);
    auto* board = world->FindPath("Sandwich/Board")->GetComponent<parttime::SandwichBoard>();
    for (int i = 0; i < 60 * 10 && (board->isNew || board->timeLeft > 25); ++i) Frame(*world);
    if (board->isNew || board->result) throw std::runtime_error("the sandwich game is not in play");
    return world;
}

// Keeps the delivery game going: the lowest parcel goes on its truck as it nears the bottom.
void LoadNearBottom(engine::World& world) {
    auto* board = world.FindPath("Delivery/Board")->GetComponent<parttime::DeliveryBoard>();
    engine::GameObject* lowest = board->boxes.empty() ? nullptr : world.FindPath("Delivery/Board/Box")->Child(board->clearCnt);
    if (lowest && lowest->LocalPosition().y < parttime::DeliveryBoard::kBottom + 200) board->ClickTruck(board->boxes.front());
}

// The delivery game at the start of its eighth column, the seven before it loaded.
std::unique_ptr<engine::World> Delivery(engine::sdl::SdlHeadlessBackend& backend) {
    auto world = Open(backend, "delivery_scene", game::Parttime::Delivery);
    auto* board = world->FindPath("Delivery/Board")->GetComponent<parttime::DeliveryBoard>();
    for (int i = 0; i < 60 * 120 && !(board->level == board->maxlevel && !board->boxes.empty()); ++i) {
        while (!board->boxes.empty() && board->level < board->maxlevel) board->ClickTruck(board->boxes.front());
        Frame(*world);
    }
    if (board->level != board->maxlevel || board->boxes.empty()) throw std::runtime_error("the delivery game never reached its last column");
    return world;
}

void Report(benchmark::State& state, double seconds) {
    const double perFrame = seconds / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame * 1e3;
    state.counters["share_of_16.7ms_%"] = 100 * perFrame / kBudget;
}

template <class Each>
void Time(benchmark::State& state, engine::sdl::SdlHeadlessBackend* backend, engine::World& world, Each each) {
    if (backend) {
        world.Render(backend->GetCanvas());  // the pictures' first drawing (rasterising) is not a frame's cost
        backend->Pixel(0, 0);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        each(world);
        Frame(world);
        if (backend) {
            world.Render(backend->GetCanvas());
            backend->Present();
            benchmark::DoNotOptimize(backend->Pixel(540, 960));  // makes the renderer finish the frame
        }
    }
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_SandwichStep(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    auto world = Sandwich(backend);
    Time(state, nullptr, *world, [](engine::World&) {});
    // Dropped in the level, and still under the lanes (falling or fallen); the rest were caught.
    auto* board = world->FindPath("Sandwich/Board")->GetComponent<parttime::SandwichBoard>();
    state.counters["dropped"] = board->dropCount;
    state.counters["under_lanes"] = world->FindPath("Sandwich/Board/Ingredient")->ChildCount();
}
BENCHMARK(BM_SandwichStep)->Iterations(kSandwichFrames)->Unit(benchmark::kMillisecond);

void BM_SandwichStepAndRender(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    auto world = Sandwich(backend);
    Time(state, &backend, *world, [](engine::World&) {});
}
BENCHMARK(BM_SandwichStepAndRender)->Iterations(kSandwichFrames)->Unit(benchmark::kMillisecond);

void BM_DeliveryStep(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    auto world = Delivery(backend);
    Time(state, nullptr, *world, LoadNearBottom);
    state.counters["parcels"] = world->FindPath("Delivery/Board/Box")->ChildCount();
}
BENCHMARK(BM_DeliveryStep)->Iterations(kDeliveryFrames)->Unit(benchmark::kMillisecond);

void BM_DeliveryStepAndRender(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    auto world = Delivery(backend);
    Time(state, &backend, *world, LoadNearBottom);
}
BENCHMARK(BM_DeliveryStepAndRender)->Iterations(kDeliveryFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
