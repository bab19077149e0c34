// What one frame of the hair salon costs while it is played: the chair with a customer being cut, the
// friend at work walking behind, the clock running and a tap every quarter second; and the washing
// station washing over and over, a step every quarter second. Timed are the game step alone and the step
// together with drawing it into the headless backend, each also as a share of a 16.7 ms frame.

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
#include "parttime/Salon2Board.h"
#include "parttime/SalonBoard.h"

namespace {

using game::Singleton;

constexpr double kFrame = 1.0 / 60;
constexpr double kBudget = 16.7e-3;  // seconds of one frame at 60 frames a second
constexpr int kFrames = 600;         // ten seconds of play, within one customer's thirty
constexpr int kTapEvery = 15;        // frames between a player's taps

// A played-in save in a data folder of its own: the tutorials and the salon's help seen, the first
// star level's friends met, Rabbit sent to the salon. Made once; the folder goes when the program ends.
void PrepareOnce() {
    PrepareBenchSaveOnce("berry-salon-bench", [] {
        Singleton<game::SettingMng>::Instance().Value().SalonTutoDone();
        auto& roster = Singleton<game::MyFrdMng>::Instance().Value();
        for (game::FriendType t : {game::FriendType::Rabbit, game::FriendType::Dog, game::FriendType::Deer, game::FriendType::Lesser,
                                   game::FriendType::Dog6})
            if (!roster.Get(t)) roster.Add(Singleton<game::FriendMng>::Instance().Get(t));
        game::ParttimeData& jobs = Singleton<game::ParttimeDataMng>::Instance().Value();
        jobs.ChangeSalonTime();
        jobs.ChangeSalonFrd(game::FriendType::Rabbit);
    });
}

void Frame(engine::World& world) {
    world.Step(kFrame);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(kFrame));
}

void Tap(engine::World& world, const char* path) {
    engine::GameObject* o = world.FindPath(path);
    if (!o || !o->ActiveInHierarchy()) return;
    const engine::Vec2 at = o->WorldRect().Center();
    world.PointerDown(at);
    world.PointerUp(at);
}

// The salon past its title, the first customer in the chair with the clock running.
std::unique_ptr<engine::World> OpenSalon(engine::sdl::SdlHeadlessBackend& backend) {
    PrepareOnce();
    engine::Random::Seed(1);
    auto world = std::make_unique<engine::World>();
    world->SetTextMetrics(&backend.GetTextMetrics());
    world->SetMusic(&backend.GetMusic());
    if (!world->LoadSceneNow("salon_scene")) throw std::runtime_error("no salon scene");
    for (int i = 0; i < 160; ++i) Frame(*world);
    auto* chair = world->FindFirst<parttime::SalonBoard>(true);
    if (!chair || !chair->inPlay) throw std::runtime_error("the salon did not start");
    return world;
}

// The same, the customer dyed red and sent to the washing station.
std::unique_ptr<engine::World> AtTheStation(engine::sdl::SdlHeadlessBackend& backend) {
    auto world = OpenSalon(backend);
    auto* chair = world->FindFirst<parttime::SalonBoard>(true);
    chair->job = 'R';
    for (int i = 0; i < 9; ++i) {
        Tap(*world, "SalonGame/Salon/Scissors");
        Frame(*world);
    }
    for (const char* b : {"SalonGame/Salon/Red", "SalonGame/Salon/BtnWash"}) {
        Tap(*world, b);
        Frame(*world);
    }
    auto* station = world->FindFirst<parttime::Salon2Board>(true);
    if (!station || !station->Object().ActiveSelf()) throw std::runtime_error("the station did not open");
    return world;
}

void Report(benchmark::State& state, double seconds) {
    const double perFrame = seconds / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = perFrame * 1e3;
    state.counters["share_of_16.7ms_%"] = 100 * perFrame / kBudget;
}

// The station's next step, as a player reads it off the hint; a finished wash starts over.
const char* WashStep(engine::World& world) {
    auto* station = world.FindFirst<parttime::Salon2Board>(true);
    switch (station->process) {
        case parttime::Salon2Board::kBand: return "SalonGame/Salon2/BtnBand";
        case parttime::Salon2Board::kShampoo: return "SalonGame/Salon2/BtnShampoo";
        case parttime::Salon2Board::kTowel: return "SalonGame/Salon2/BtnTowel";
        case parttime::Salon2Board::kDone:
            station->StartJob(world.FindFirst<parttime::SalonBoard>(true)->cuInfo, 'R');
            return WashStep(world);
        default: return "SalonGame/Salon2/BtnShower";
    }
}

// A player's pace: a tap every quarter second. At the chair it is the wash button, which does nothing
// before the colour is mixed (a wrong tap would cost a life, and three end the game); at the station
// it is each washing step in turn, so the shower tilts and the foam and towels come and go.
void Play(benchmark::State& state, engine::sdl::SdlHeadlessBackend* backend, engine::World& world, bool washing) {
    if (backend) {
        world.Render(backend->GetCanvas());  // the pictures' first drawing (rasterising) is not a frame's cost
        backend->Pixel(0, 0);
    }
    int frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (++frame % kTapEvery == 0) Tap(world, washing ? WashStep(world) : "SalonGame/Salon/BtnWash");
        Frame(world);
        if (backend) {
            world.Render(backend->GetCanvas());
            backend->Present();
            benchmark::DoNotOptimize(backend->Pixel(540, 960));  // makes the renderer finish the frame
        }
    }
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    auto* chair = world.FindFirst<parttime::SalonBoard>(true);
    if (chair->gameOver || chair->failCnt != parttime::SalonBoard::kLives)
        state.SkipWithError(("the game did not stay in play: " + std::to_string(chair->failCnt) + " lives, " + std::to_string(chair->timeCnt) + " s").c_str());
}

void BM_SalonChairStep(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    Play(state, nullptr, *OpenSalon(backend), false);
}
BENCHMARK(BM_SalonChairStep)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_SalonChairStepAndRender(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    Play(state, &backend, *OpenSalon(backend), false);
}
BENCHMARK(BM_SalonChairStepAndRender)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_SalonStationStepAndRender(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::sdl::SdlHeadlessBackend backend;
    Play(state, &backend, *AtTheStation(backend), true);
}
BENCHMARK(BM_SalonStationStepAndRender)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
