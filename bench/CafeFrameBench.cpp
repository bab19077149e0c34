// What one frame of a full cafe costs: the fully upgraded cafe with every one of its thirty seats taken,
// five customers waiting in the order queue, the rest at their tables or on their way, and the kitchen
// open over it. Timed are the frame's game step alone, and the step together with drawing it into the
// headless backend; the same full cafe with the kitchen closed shows the room and its friends; the
// empty cafe with the kitchen closed, stepped and drawn, is the figure to read them against. Each
// figure is also given as a share of a 16.7 ms frame (60 frames a second).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "BenchSave.h"
#include "base/Singleton.h"
#include "cafe/CafeMng.h"
#include "cafe/Customer.h"
#include "cafe/CustomerMng.h"
#include "cafe/GameState.h"
#include "cafe/MakeBoard.h"
#include "content/EnumNames.h"
#include "core/FriendMng.h"
#include "core/MyFrdMng.h"
#include "core/StoreMng.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/sdl/SdlHeadlessBackend.h"

namespace {

using game::Singleton;

constexpr double kFrame = 1.0 / 60;
constexpr double kBudget = 16.7e-3;      // seconds of one frame at 60 frames a second
constexpr int kFrames = 600;             // ten seconds of play, within the minute the seated customers stay
constexpr int kSeats = 30;
constexpr int kWaiting = 5;

// A played-in save in a data folder of its own: the tutorials done, all thirty friends met, the first
// cafe upgraded twice (three floors, thirty seats). Made once; the folder goes when the program ends.
void PrepareOnce() {
    PrepareBenchSaveOnce("berry-cafe-bench", [] {
        auto& roster = Singleton<game::MyFrdMng>::Instance().Value();
        for (int i = 0; i < game::EnumCount<game::FriendType>(); ++i)
            roster.Add(Singleton<game::FriendMng>::Instance().Get(static_cast<game::FriendType>(i)));
        auto& store = Singleton<game::StoreMng>::Instance();
        while (store.Value().Get(game::CafeType::Cafe0)->Upgrade()) {
        }
        store.Save();
    });
}

struct Occupancy {
    int present = 0, waiting = 0, seated = 0;
};

Occupancy Count(const engine::World& world) {
    Occupancy o;
    for (cafe::Customer* c : world.FindAll<cafe::Customer>(true)) {
        ++o.present;
        o.seated += c->isSeated;
    }
    o.waiting = world.FindFirst<cafe::CafeMng>(true)->Orders().CountWaiter();
    return o;
}

void Frame(engine::World& world) {
    world.Step(kFrame);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(kFrame));
}

// The cafe scene opened on the prepared game and run for its first frame.
std::unique_ptr<engine::World> OpenCafe(engine::sdl::SdlHeadlessBackend& backend) {
    PrepareOnce();
    engine::Random::Seed(1);
    auto world = std::make_unique<engine::World>();
    world->SetTextMetrics(&backend.GetTextMetrics());
    world->SetMusic(&backend.GetMusic());
    if (!world->LoadSceneNow("cafe_scene")) throw std::runtime_error("no cafe scene");
    Frame(*world);
    return world;
}

// The cafe scene played until it is full: thirty friends come in at once, and the head of the queue is
// served until five wait and the other twenty-five sit at their tables. The kitchen is open over it
// unless told otherwise.
std::unique_ptr<engine::World> FullCafe(engine::sdl::SdlHeadlessBackend& backend, bool kitchen = true) {
    auto world = OpenCafe(backend);
    auto* customers = world->FindFirst<cafe::CustomerMng>(true);
    if (!customers || customers->maxTable != kSeats) throw std::runtime_error("the cafe is not fully upgraded");
    for (int i = 0; i < 5000 && static_cast<int>(customers->cuses.size()) < kSeats; ++i) customers->TryArrive();
    if (kitchen) world->FindPath("Kitchen/MakeBoard")->GetComponent<cafe::MakeBoard>()->Load();
    cafe::OrderMng& orders = world->FindFirst<cafe::CafeMng>(true)->Orders();
    for (int frame = 0; frame < 120 * 60; ++frame) {
        Frame(*world);
        while (orders.CountWaiter() > kWaiting) orders.Pop(true);
        const Occupancy o = Count(*world);
        if (o.present == kSeats && o.waiting == kWaiting && o.seated == kSeats - kWaiting) return world;
    }
    throw std::runtime_error("the cafe never filled");
}

// The same scene with nobody in it and no one coming, the kitchen closed.
std::unique_ptr<engine::World> EmptyCafe(engine::sdl::SdlHeadlessBackend& backend) {
    auto world = OpenCafe(backend);
    auto* customers = world->FindFirst<cafe::CustomerMng>(true);
    if (!customers) throw std::runtime_error("no customer manager");
    customers->StopRoutine(customers->customerRoutine);
    return world;
}

void Report(benchmark::State& state, double seconds, const engine::World& world) {
    const double perFrame = seconds / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame * 1e3;
    state.counters["share_of_16.7ms_%"] = 100 * perFrame / kBudget;
    // The cafe at the end of the run, to show it stayed full.
    const Occupancy o = Count(world);
    state.counters["present"] = o.present;
    state.counters["waiting"] = o.waiting;
    state.counters["seated"] = o.seated;
}

void BM_FullCafeStep(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    auto world = FullCafe(backend);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) Frame(*world);
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), *world);
}
BENCHMARK(BM_FullCafeStep)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void StepAndRender(benchmark::State& state, engine::sdl::SdlHeadlessBackend& backend, engine::World& world) {
    world.Render(backend.GetCanvas());  // the pictures' first drawing (rasterising) is not a frame's cost
    backend.Pixel(0, 0);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Frame(world);
        world.Render(backend.GetCanvas());
        backend.Present();
        benchmark::DoNotOptimize(backend.Pixel(540, 960));  // makes the renderer finish the frame
    }
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), world);
}

void BM_FullCafeStepAndRender(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    StepAndRender(state, backend, *FullCafe(backend));
}
BENCHMARK(BM_FullCafeStepAndRender)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The full cafe with the kitchen closed: the room and its friends in view, some of them walking.
void BM_FullRoomStepAndRender(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    StepAndRender(state, backend, *FullCafe(backend, false));
}
BENCHMARK(BM_FullRoomStepAndRender)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_EmptyCafeStepAndRender(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    StepAndRender(state, backend, *EmptyCafe(backend));
}
BENCHMARK(BM_EmptyCafeStepAndRender)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
