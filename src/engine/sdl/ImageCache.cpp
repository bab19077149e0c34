#include "engine/sdl/ImageCache.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/RasterCache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <unordered_set>

#include <SDL_image.h>
#ifdef __linux__
#include <sched.h>
#endif

namespace engine::sdl {
namespace {

// The cores this process may run on (its affinity mask), not every core of the machine.
size_t UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

constexpr size_t kImageBudgetBytes = 256u << 20;
constexpr size_t kImageBudgetEntries = 2048;
constexpr int kMaxRasterSide = 4096;

bool IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

SurfacePtr RasteriseSvg(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    return surface;
}

// Whether no pixel of the picture lets what is behind it show: a format without alpha and without a
// colour key, or 32-bit pixels whose alpha is all full. Other formats count as transparent.
bool HidesWhatIsBehind(SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    if (SDL_HasColorKey(&surface) || SDL_ISPIXELFORMAT_INDEXED(f.format)) return false;
    if (!f.Amask) return true;
    if (f.BytesPerPixel != 4 || f.Amask != (0xFFu << f.Ashift)) return false;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & f.Amask) != f.Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer) : renderer(renderer), textures(kImageBudgetBytes, kImageBudgetEntries) {}

SurfacePtr ImageCache::Decode(const std::filesystem::path& file, int w, int h) {
    // Read here, as a capped regular file, so the library never waits on a FIFO or reads a device.
    const RegularFile::Result read = Resources::ReadPicture(file);
    if (!read) return nullptr;
    if (!IsSvg(file)) {
        SDL_RWops* rw = SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size()));
        return SurfacePtr(rw ? IMG_Load_RW(rw, 1) : nullptr);
    }
    // SDL_image leaks the parsed picture of an SVG that declares no size (its failed load returns
    // without freeing it), and such a file is not a picture we can draw anyway: only one whose <svg>
    // tag gives a size is handed to it.
    if (!Resources::NativeSizeOfData(read.bytes, ".svg")) return nullptr;
    if (SurfacePtr kept = RasterCache::Load(read.bytes, w, h)) return kept;
    SurfacePtr surface = RasteriseSvg(read.bytes, w, h);
    // SDL_image keeps the picture's proportions inside the asked size. Drawn at other proportions,
    // rasterise it large enough to cover both sides so neither is stretched up.
    if (surface && (std::abs(surface->w - w) > 1 || std::abs(surface->h - h) > 1)) {
        const double k = std::max(static_cast<double>(w) / surface->w, static_cast<double>(h) / surface->h);
        const int cw = std::min(kMaxRasterSide, static_cast<int>(std::ceil(surface->w * k)));
        const int ch = std::min(kMaxRasterSide, static_cast<int>(std::ceil(surface->h * k)));
        if (SurfacePtr larger = RasteriseSvg(read.bytes, cw, ch)) surface = std::move(larger);
    }
    if (surface) RasterCache::Store(read.bytes, w, h, *surface);
    return surface;
}

bool ImageCache::DecodesWhole(std::string_view data) {
    // The JPEG decoder fills a cut picture with grey and calls it done: a whole JPEG ends with its
    // end-of-image marker.
    const bool jpeg = data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0xFF && static_cast<unsigned char>(data[1]) == 0xD8;
    if (jpeg && !(data.size() >= 4 && static_cast<unsigned char>(data[data.size() - 2]) == 0xFF &&
                  static_cast<unsigned char>(data[data.size() - 1]) == 0xD9))
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SurfacePtr surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    return surface != nullptr;
}

SDL_Texture* ImageCache::Upload(SurfacePtr surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    if (!texture) return nullptr;
    // Decided once here: a picture with no transparent pixel is copied, not blended, which the
    // software renderer would otherwise do pixel by pixel.
    SDL_SetTextureBlendMode(texture, HidesWhatIsBehind(*surface) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const std::optional<std::filesystem::path>& ImageCache::FileOf(const std::string& sprite) {
    auto it = files.find(sprite);
    if (it == files.end()) {
        it = files.emplace(sprite, Resources::FindImage(sprite)).first;
        if (!it->second) Resources::ReportMissing("sprite", sprite);
    }
    return it->second;
}

std::string ImageCache::KeyOf(const std::filesystem::path& file, int w, int h) {
    return IsSvg(file) ? file.string() + "|" + std::to_string(w) + "x" + std::to_string(h) : file.string();
}

SDL_Texture* ImageCache::Store(const std::string& sprite, const std::string& key, SurfacePtr surface) {
    ++decodes;
    TexturePtr texture(surface ? Upload(std::move(surface)) : nullptr);
    if (!texture) {
        Resources::ReportMissing("sprite", sprite);
        Log::Warning("sprite '" + sprite + "': cannot read " + (files[sprite] ? files[sprite]->string() : sprite) + ": " + SDL_GetError());
        files[sprite].reset();
        return nullptr;
    }
    return textures.Insert(key, std::move(texture));
}

SDL_Texture* ImageCache::Get(const std::string& sprite, int w, int h) {
    const auto& file = FileOf(sprite);
    if (!file) return nullptr;
    w = std::clamp(w, 1, kMaxRasterSide);
    h = std::clamp(h, 1, kMaxRasterSide);
    const std::string key = KeyOf(*file, w, h);
    if (SDL_Texture* cached = textures.Find(key)) return cached;
    return Store(sprite, key, Decode(*file, w, h));
}

void ImageCache::Prefetch(const std::vector<Wanted>& wanted) {
    struct Job {
        const Wanted* want;
        std::filesystem::path file;
        std::string key;
        int w, h;
        SurfacePtr surface;
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> keys;
    for (const Wanted& want : wanted) {
        const auto& file = FileOf(want.sprite);
        if (!file) continue;
        const int w = std::clamp(want.w, 1, kMaxRasterSide), h = std::clamp(want.h, 1, kMaxRasterSide);
        std::string key = KeyOf(*file, w, h);
        if (textures.Find(key) || !keys.insert(key).second) continue;
        jobs.push_back({&want, *file, std::move(key), w, h, nullptr});
    }
    if (jobs.size() < 2) return;  // one picture is made as it is drawn
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i].surface = Decode(jobs[i].file, jobs[i].w, jobs[i].h);
    };
    const size_t threads = std::min(jobs.size(), UsableCores());
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (Job& job : jobs) Store(job.want->sprite, job.key, std::move(job.surface));
}

SDL_Texture* ImageCache::Placeholder() {
    if (placeholder) return placeholder.get();
    constexpr int side = 64, stroke = 4;
    SurfacePtr tile(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!tile) return nullptr;
    auto* pixels = static_cast<uint32_t*>(tile->pixels);
    const int stride = tile->pitch / 4;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool cross = std::abs(x - y) < stroke / 2 + 1 || std::abs(x + y - (side - 1)) < stroke / 2 + 1;
            pixels[y * stride + x] = cross ? 0xFF202020u : 0xFFFF00FFu;
        }
    placeholder.reset(Upload(std::move(tile)));
    return placeholder.get();
}

void ImageCache::Clear() {
    textures.Clear();
    placeholder.reset();
}

}  // namespace engine::sdl
