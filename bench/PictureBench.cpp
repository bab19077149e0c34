// How long the catalogue's pictures take to draw: the first time (each SVG rasterised at the size
// drawn) against every later frame (served from the cache).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/CataloguePictures.h"
#include "engine/Canvas.h"
#include "engine/Resources.h"
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/SdlHeadlessBackend.h"

#include <unistd.h>

namespace {

const std::vector<std::string>& Pictures() {
    static const std::vector<std::string> all = [] {
        engine::Resources::SetRoot(BERRY_ASSETS_DIR);
        return game::CataloguePictures::All();
    }();
    return all;
}

// Draws `count` pictures as a frame of a screen of 200 x 200 cells does: told first, then drawn.
void DrawScreen(engine::Canvas& canvas, size_t count) {
    const auto& all = Pictures();
    std::vector<engine::ImageDraw> frame;
    for (size_t i = 0; i < count; ++i)
        frame.push_back({all[i % all.size()], {static_cast<float>(i % 5) * 210, static_cast<float>(i / 5 % 9) * 210, 200, 200}});
    canvas.Prepare(frame);
    for (const auto& image : frame) canvas.DrawImage(image);
}

// A screen of fifty pictures opened for the first time: a fresh backend has nothing cached.
void BM_FiftyPicturesFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::sdl::SdlHeadlessBackend backend;
        DrawScreen(backend.GetCanvas(), 50);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FiftyPicturesFirstFrame)->Unit(benchmark::kMillisecond);

// What a fresh backend costs by itself, to read the first frame's figure against.
void BM_EmptyFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::sdl::SdlHeadlessBackend backend;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EmptyFirstFrame)->Unit(benchmark::kMillisecond);

// The same screen opened by a fresh backend on a later start: every picture comes from the raster
// cache on disk that an earlier start filled.
void BM_FiftyPicturesFirstFrameWarmDisk(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("berry_picture_bench_" + std::to_string(::getpid()));
    engine::sdl::RasterCache::SetFolder(folder);
    {
        engine::sdl::SdlHeadlessBackend warm;
        DrawScreen(warm.GetCanvas(), 50);
    }
    for (auto _ : state) {
        engine::sdl::SdlHeadlessBackend backend;
        DrawScreen(backend.GetCanvas(), 50);
        benchmark::ClobberMemory();
    }
    engine::sdl::RasterCache::SetFolder({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FiftyPicturesFirstFrameWarmDisk)->Unit(benchmark::kMillisecond);

// The same screen on every later frame.
void BM_FiftyPicturesCachedFrame(benchmark::State& state) {
    engine::sdl::SdlHeadlessBackend backend;
    DrawScreen(backend.GetCanvas(), 50);
    for (auto _ : state) {
        DrawScreen(backend.GetCanvas(), 50);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FiftyPicturesCachedFrame)->Unit(benchmark::kMillisecond);

// Every catalogue picture rasterised once.
void BM_WholeCatalogueRasterised(benchmark::State& state) {
    for (auto _ : state) {
        engine::sdl::SdlHeadlessBackend backend;
        DrawScreen(backend.GetCanvas(), Pictures().size());
    }
    state.counters["pictures"] = static_cast<double>(Pictures().size());
}
BENCHMARK(BM_WholeCatalogueRasterised)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
