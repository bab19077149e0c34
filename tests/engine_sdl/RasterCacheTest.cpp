#include "engine/sdl/RasterCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "SdlTestSupport.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::RasterCache;
using engine::sdl::SurfacePtr;

const std::string kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
    "<rect width='40' height='30' fill='#f4a6b8'/><circle cx='20' cy='15' r='9' fill='#5a3d2b'/></svg>";

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("berry_raster_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        RasterCache::SetFolder(dir);
    }
    void TearDown() override {
        RasterCache::SetFolder({});
        fs::remove_all(dir);
    }
    static SurfacePtr Pattern(int w, int h, uint32_t seed) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
        auto* px = static_cast<uint32_t*>(s->pixels);
        for (int i = 0; i < w * h; ++i) px[(i / w) * (s->pitch / 4) + i % w] = seed * 2654435761u + static_cast<uint32_t>(i) * 40503u;
        return s;
    }
    static std::vector<uint32_t> Argb(SDL_Surface& s) {
        SurfacePtr c(SDL_ConvertSurfaceFormat(&s, SDL_PIXELFORMAT_ARGB8888, 0));
        std::vector<uint32_t> out;
        for (int y = 0; y < c->h; ++y)
            for (int x = 0; x < c->w; ++x) out.push_back(static_cast<uint32_t*>(c->pixels)[y * (c->pitch / 4) + x]);
        return out;
    }
    fs::path OnlyEntry() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir)) found.push_back(e.path());
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? fs::path{} : found[0];
    }
    fs::path dir;
};

// What is stored comes back pixel for pixel, at the size asked for, and only for the same picture
// at the same size: other bytes or another size find nothing.
TEST_F(RasterCacheTest, AStoredPictureComesBackOnlyForTheSameBytesAndSize) {
    SurfacePtr picture = Pattern(40, 30, 7);
    EXPECT_FALSE(RasterCache::Load(kSvg, 40, 30));
    RasterCache::Store(kSvg, 40, 30, *picture);
    SurfacePtr back = RasterCache::Load(kSvg, 40, 30);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 40);
    EXPECT_EQ(back->h, 30);
    EXPECT_EQ(Argb(*back), Argb(*picture));
    EXPECT_FALSE(RasterCache::Load(kSvg + " ", 40, 30));
    EXPECT_FALSE(RasterCache::Load(kSvg, 41, 30));
    // A picture drawn out of proportion is kept at the larger size it was rasterised at.
    SurfacePtr larger = Pattern(80, 30, 9);
    RasterCache::Store(kSvg, 80, 10, *larger);
    SurfacePtr wide = RasterCache::Load(kSvg, 80, 10);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->w, 80);
    EXPECT_EQ(wide->h, 30);
}

// A damaged entry is never drawn: it is refused, removed with one logged line, and the picture is
// simply rasterised again and stored anew.
TEST_F(RasterCacheTest, ADamagedEntryIsRemovedAndNeverUsed) {
    struct Row {
        const char* what;
        void (*spoil)(const fs::path&);
    };
    const Row rows[] = {
        {"a flipped pixel byte", [](const fs::path& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(100);
             f.put('\x5a');
         }},
        {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 1); }},
        {"cut inside its header", [](const fs::path& p) { fs::resize_file(p, 20); }},
        {"grown", [](const fs::path& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "tail"; }},
        {"another file's header", [](const fs::path& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f << "PNG!";
         }},
        {"emptied", [](const fs::path& p) { fs::resize_file(p, 0); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SurfacePtr picture = Pattern(40, 30, 3);
        RasterCache::Store(kSvg, 40, 30, *picture);
        const fs::path entry = OnlyEntry();
        r.spoil(entry);
        engine::LogCapture log;
        EXPECT_FALSE(RasterCache::Load(kSvg, 40, 30));
        EXPECT_FALSE(fs::exists(entry));
        EXPECT_TRUE(log.Contains("raster cache: "));
        RasterCache::Store(kSvg, 40, 30, *picture);
        SurfacePtr again = RasterCache::Load(kSvg, 40, 30);
        ASSERT_TRUE(again);
        EXPECT_EQ(Argb(*again), Argb(*picture));
        fs::remove(OnlyEntry());
    }
}

// The folder stays under its limit: storing past it drops the pictures used longest ago, and keeps
// the one just stored and one drawn again lately.
TEST_F(RasterCacheTest, TheLimitDropsThePicturesUsedLongestAgo) {
    const uint64_t entry = 48 + 64 * 64 * 4;
    RasterCache::SetFolder(dir, entry * 5);
    std::vector<std::string> sources;
    for (int i = 0; i < 6; ++i) sources.push_back(kSvg + std::string(static_cast<size_t>(i), ' '));
    for (int i = 0; i < 5; ++i) RasterCache::Store(sources[i], 64, 64, *Pattern(64, 64, static_cast<uint32_t>(i)));
    EXPECT_EQ(RasterCache::BytesOnDisk(), entry * 5);
    ASSERT_TRUE(RasterCache::Load(sources[0], 64, 64));  // drawn again: now the latest used
    RasterCache::Store(sources[5], 64, 64, *Pattern(64, 64, 5));
    EXPECT_LE(RasterCache::BytesOnDisk(), entry * 5);
    EXPECT_TRUE(RasterCache::Load(sources[5], 64, 64));
    EXPECT_TRUE(RasterCache::Load(sources[0], 64, 64));
    EXPECT_FALSE(RasterCache::Load(sources[1], 64, 64));
    uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(dir)) total += fs::file_size(e.path());
    EXPECT_EQ(total, RasterCache::BytesOnDisk());
}

// A picture drawn from the cache looks exactly as one rasterised afresh, and the second start draws
// it without rasterising.
TEST_F(RasterCacheTest, APictureFromTheCacheDrawsAsARasterisedOne) {
    const fs::path file = dir / "picture.svg";
    std::ofstream(file, std::ios::binary) << kSvg;
    auto draw = [&] {
        engine::sdl::SdlHeadlessBackend backend({60, 50});
        backend.GetCanvas().Clear({255, 255, 255, 255});
        backend.GetCanvas().DrawImage({file.string(), {5, 5, 50, 37}, engine::Color{255, 255, 255, 255}});
        std::vector<engine::Color> pixels;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) pixels.push_back(backend.Pixel(x, y));
        return pixels;
    };
    RasterCache::SetFolder({});
    const auto fresh = draw();
    RasterCache::SetFolder(dir / "cache");
    EXPECT_EQ(draw(), fresh);  // rasterised and stored
    EXPECT_GT(RasterCache::BytesOnDisk(), 0u);
    const auto back = draw();  // read back
    int worst = 0, differing = 0;
    for (size_t i = 0; i < fresh.size(); ++i) {
        const int d = std::max({std::abs(back[i].r - fresh[i].r), std::abs(back[i].g - fresh[i].g), std::abs(back[i].b - fresh[i].b)});
        worst = std::max(worst, d);
        differing += d > 0;
    }
    EXPECT_EQ(differing, 0) << "worst " << worst;
}

}  // namespace
