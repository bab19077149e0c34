#pragma once
// Rasterised pictures kept on disk between runs, so that a picture is rasterised once per size and
// not at every start. An entry is named by a hash of the picture's bytes and the size drawn, holds
// the pixels with a checksum, and is trusted only when its header, its length and its checksum all
// agree: a damaged or foreign entry is removed and the picture rasterised again. The folder is held
// under a size limit, the least recently used entries going first.
//
// Safe to use from the rasteriser's threads and from several runs at once: entries are written under
// a temporary name and renamed into place.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/sdl/SdlPtr.h"

namespace engine::sdl {

class RasterCache {
public:
    static constexpr uint64_t kDefaultLimitBytes = 512ull << 20;

    // Where entries go: $XDG_CACHE_HOME/berrycafe/raster, else ~/.cache/berrycafe/raster; empty when
    // neither is known.
    static std::filesystem::path DefaultFolder();
    // Turns the cache on in `folder` (created when missing), or off with an empty path (the default).
    static void SetFolder(const std::filesystem::path& folder, uint64_t limitBytes = kDefaultLimitBytes);
    static bool Enabled();

    // The pixels stored for the picture `source` drawn at w x h, or null (none, off, or damaged).
    static SurfacePtr Load(std::string_view source, int w, int h);
    // Keeps `surface` as the picture `source` drawn at w x h. Failures only cost the next start time.
    static void Store(std::string_view source, int w, int h, SDL_Surface& surface);

    // The entries' total size on disk, as last counted (for tests and the limit).
    static uint64_t BytesOnDisk();
};

}  // namespace engine::sdl
