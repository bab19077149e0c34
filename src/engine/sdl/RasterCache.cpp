/*
 * Keeps rasterised pictures as files whose names come from the source's hash, its length and the
 * size asked for, so Load finds what Store wrote without an index. Store packs the pixels behind a
 * Header, writes them to a temporary file and renames it; Load checks the header before it
 * allocates a surface, then checks the pixels. The folder, the limit and the byte count live in
 * one process-wide State behind a mutex, and reading or writing an entry happens outside that lock
 * on a copy of the folder path. Until SetFolder has accepted a folder, Load returns null and Store
 * does nothing.
 */
#include "engine/sdl/RasterCache.h"

#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine::sdl {
namespace {

constexpr char kMagic[4] = {'B', 'R', 'C', '1'};
// Store refuses larger pictures and Load rejects larger headers before allocating, so a damaged
// header can ask for at most 4096 * 4096 * 4 bytes, which is 64 MiB.
constexpr int kMaxSide = 4096;

// Written and read as raw memory, so the field order and the machine's byte order are part of the
// file format. A change here makes existing entries unreadable and calls for a new kMagic.
struct Header {
    char magic[4];
    uint32_t keyW, keyH;  // the size asked for
    uint32_t w, h;        // the pixels held (a picture drawn out of proportion is rasterised larger)
    uint32_t format;      // the rasteriser's own pixel format, kept so the picture uploads as it came
    uint64_t sourceHash, sourceLength, pixelHash;
};
// 4 + 5 * 4 + 3 * 8 = 48, so the 64-bit fields start at offset 24 and no padding, with its
// undefined bytes, reaches the disk.
static_assert(sizeof(Header) == 48);

// The lock guards every other field. An empty folder means the cache is off, and bytes means
// something only while counted is true.
struct State {
    std::mutex lock;
    std::filesystem::path folder;
    uint64_t limit = RasterCache::kDefaultLimitBytes;
    uint64_t bytes = 0;
    bool counted = false;
};

State& Shared() {
    static State state;
    return state;
}

// A quick 64-bit hash, a word at a time: enough to name a picture and to tell a damaged entry.
uint64_t Hash(const void* data, size_t n, uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    // The length is mixed in because the tail below is padded with zeros: without it, "ab" and
    // "ab" followed by a zero byte would hash alike.
    uint64_t h = seed ^ (n * 0x9E3779B97F4A7C15ull);
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        // Copied rather than read through a cast pointer, since the data need not be aligned to 8
        // bytes.
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h = (h << 31) | (h >> 33);
    }
    // Between 0 and 7 bytes are left here; the rest of the word stays zero.
    uint64_t tail = 0;
    std::memcpy(&tail, p, n);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
}

uint64_t SourceHash(std::string_view source) { return Hash(source.data(), source.size(), 0x5B7A1F03u); }

std::filesystem::path EntryPath(const std::filesystem::path& folder, std::string_view source, int w, int h) {
    char name[96];
    // A 1200-byte source drawn at 64 x 32 gives sixteen hex digits followed by "-1200-64x32.px".
    // Load compares the same hash, length and size with the header again, so a renamed file is not
    // taken for another picture.
    std::snprintf(name, sizeof name, "%016llx-%zu-%dx%d.px", static_cast<unsigned long long>(SourceHash(source)),
                  source.size(), w, h);
    return folder / name;
}

// A temporary name such as "x.px.tmp-12-0" has the extension ".tmp-12-0", so unfinished files are
// neither counted nor evicted as entries.
bool IsEntry(const std::filesystem::path& p) { return p.extension() == ".px"; }
bool IsTemporary(const std::filesystem::path& p) { return p.filename().string().find(".px.tmp-") != std::string::npos; }

// Counts the entries once, and from then on keeps the count as entries come and go.
void CountLocked(State& s) {
    // The caller holds the lock. A folder that cannot be listed counts as zero bytes and is not
    // walked again until SetFolder resets the flag.
    if (s.counted) return;
    s.counted = true;
    s.bytes = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(s.folder, ec))
        if (IsEntry(e.path()) && e.is_regular_file(ec)) s.bytes += e.file_size(ec);
}

// Drops the least recently used entries until the folder is at three quarters of its limit, and any
// temporary file a killed run left behind.
void EvictLocked(State& s) {
    struct Entry {
        std::filesystem::path path;
        std::filesystem::file_time_type used;
        uint64_t size;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    uint64_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(s.folder, ec)) {
        std::error_code fe;
        if (!e.is_regular_file(fe)) continue;
        const auto used = e.last_write_time(fe);
        // The ten minutes leave alone a file that another run may still be writing.
        if (IsTemporary(e.path()) && now - used > std::chrono::minutes(10)) {
            std::filesystem::remove(e.path(), fe);
            continue;
        }
        if (!IsEntry(e.path())) continue;
        entries.push_back({e.path(), used, e.file_size(fe)});
        total += entries.back().size;
    }
    // Oldest first; Load renews the modification time on each hit, so this is the order of last
    // use.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    // Going below the limit leaves room for further entries before the next walk: the default 512
    // MiB comes down to 384 MiB. Dividing first keeps a huge limit from overflowing.
    const uint64_t target = s.limit / 4 * 3;
    for (const Entry& e : entries) {
        if (total <= target) break;
        std::error_code fe;
        // A file that cannot be removed stays in the total, so the loop goes on to the next oldest
        // instead.
        if (std::filesystem::remove(e.path, fe)) total -= e.size;
    }
    // The fresh total replaces the running count, which also takes in what other runs added or
    // removed.
    s.bytes = total;
}

// Takes the lock itself, so it must be called without it. The size is read before the removal, and
// when another thread or run has already removed the file nothing is logged or subtracted.
void Forget(const std::filesystem::path& entry, const std::string& why) {
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(entry, ec);
    if (!std::filesystem::remove(entry, ec)) return;
    Log::Warning("raster cache: " + entry.filename().string() + " " + why + ", removed");
    State& s = Shared();
    std::lock_guard guard(s.lock);
    // Clamped because the count is unsigned and would wrap round if it fell below zero.
    if (s.counted) s.bytes -= std::min(s.bytes, size);
}

// Reads may come back short or be interrupted, so it loops; reaching the end of the file before n
// bytes is a failure.
bool ReadAll(int fd, void* into, size_t n) {
    auto* p = static_cast<char*>(into);
    while (n > 0) {
        const ssize_t got = ::read(fd, p, n);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got, n -= static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const void* from, size_t n) {
    const auto* p = static_cast<const char*>(from);
    while (n > 0) {
        const ssize_t put = ::write(fd, p, n);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        p += put, n -= static_cast<size_t>(put);
    }
    return true;
}

}  // namespace

std::filesystem::path RasterCache::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "berrycafe" / "raster";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "berrycafe" / "raster";
    return {};
}

void RasterCache::SetFolder(const std::filesystem::path& folder, uint64_t limitBytes) {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    // Cleared before the folder is tried, so a failure below leaves the cache off rather than on
    // in the old folder. The limit is not enforced here: a folder already over it shrinks at the
    // next successful Store.
    s.folder.clear();
    s.counted = false;
    s.bytes = 0;
    s.limit = limitBytes;
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Warning("raster cache: cannot use " + folder.string() + (ec ? ": " + ec.message() : "") + "; pictures are rasterised at every start");
        return;
    }
    s.folder = folder;
}

bool RasterCache::Enabled() {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    return !s.folder.empty();
}

uint64_t RasterCache::BytesOnDisk() {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    if (s.folder.empty()) return 0;
    CountLocked(s);
    return s.bytes;
}

SurfacePtr RasterCache::Load(std::string_view source, int w, int h) {
    std::filesystem::path folder;
    {
        State& s = Shared();
        std::lock_guard guard(s.lock);
        folder = s.folder;
    }
    if (folder.empty()) return nullptr;
    const std::filesystem::path entry = EntryPath(folder, source, w, h);
    // O_NOFOLLOW refuses a symbolic link in the entry's place, and O_NONBLOCK keeps a named pipe
    // there from hanging the open; the regular file test then rejects it.
    const int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return nullptr;  // not cached yet
    struct stat st{};
    Header head{};
    SurfacePtr surface;
    std::string problem;
    // The order matters: each test relies on those before it, and the pixels are read only once
    // the sides, the length and the format are known to fit.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "is not a regular file";
    } else if (static_cast<size_t>(st.st_size) < sizeof head || !ReadAll(fd, &head, sizeof head)) {
        problem = "is cut short";
    } else if (std::memcmp(head.magic, kMagic, 4) != 0 || head.keyW != static_cast<uint32_t>(w) ||
               head.keyH != static_cast<uint32_t>(h) || head.sourceHash != SourceHash(source) ||
               head.sourceLength != source.size() || head.w < 1 || head.h < 1 || head.w > kMaxSide || head.h > kMaxSide) {
        problem = "is not this picture's entry";
    } else if (static_cast<uint64_t>(st.st_size) != sizeof head + uint64_t{head.w} * head.h * 4) {
        // A 64 x 32 picture must be exactly 48 + 64 * 32 * 4 = 8240 bytes long.
        problem = "has the wrong length";
    } else if (SDL_ISPIXELFORMAT_FOURCC(head.format) || SDL_BYTESPERPIXEL(head.format) != 4) {
        problem = "has an unknown pixel format";
    } else {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(head.w), static_cast<int>(head.h), 32, head.format));
        const size_t row = size_t{head.w} * 4;
        // The rows are read in one go, which works only when the surface has no padding between
        // them.
        bool read = surface && static_cast<size_t>(surface->pitch) == row &&
                    ReadAll(fd, surface->pixels, row * head.h);
        if (!read) {
            problem = "cannot be read";
            surface.reset();
        } else if (Hash(surface->pixels, row * head.h, head.sourceHash) != head.pixelHash) {
            problem = "is damaged";
            surface.reset();
        }
    }
    ::close(fd);
    if (!problem.empty()) {
        // Called after the file is closed and with the lock free, as Forget needs.
        Forget(entry, problem);
        return nullptr;
    }
    // Touched as used, so the limit drops the pictures no screen draws any more.
    std::error_code ec;
    std::filesystem::last_write_time(entry, std::filesystem::file_time_type::clock::now(), ec);
    return surface;
}

void RasterCache::Store(std::string_view source, int w, int h, SDL_Surface& surface) {
    std::filesystem::path folder;
    {
        State& s = Shared();
        std::lock_guard guard(s.lock);
        folder = s.folder;
    }
    // The same bounds and pixel size that Load demands, so nothing is written that would be thrown
    // out when read.
    if (folder.empty() || surface.w < 1 || surface.h < 1 || surface.w > kMaxSide || surface.h > kMaxSide) return;
    SDL_Surface* pixels = &surface;
    if (SDL_ISPIXELFORMAT_FOURCC(pixels->format->format) || pixels->format->BytesPerPixel != 4) return;
    Header head{};
    std::memcpy(head.magic, kMagic, 4);
    head.keyW = static_cast<uint32_t>(w);
    head.keyH = static_cast<uint32_t>(h);
    head.w = static_cast<uint32_t>(pixels->w);
    head.h = static_cast<uint32_t>(pixels->h);
    head.format = pixels->format->format;
    head.sourceHash = SourceHash(source);
    head.sourceLength = source.size();
    const size_t row = size_t{head.w} * 4;
    // Rows are packed without the surface's padding: at 10 pixels wide each takes 40 bytes here
    // even if the pitch is 64. The checksum and Load's single read rely on that.
    std::vector<unsigned char> body(row * head.h);
    if (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0) return;
    for (uint32_t y = 0; y < head.h; ++y)
        std::memcpy(body.data() + y * row, static_cast<const unsigned char*>(pixels->pixels) + size_t{y} * pixels->pitch, row);
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
    // Seeding with the source's hash ties the pixels to their picture, so the same pixels under
    // another source give another checksum.
    head.pixelHash = Hash(body.data(), body.size(), head.sourceHash);

    static std::atomic<unsigned> serial{0};
    const std::filesystem::path entry = EntryPath(folder, source, w, h);
    // The process id keeps runs apart and the serial keeps threads apart, so two writers of the
    // same entry never share a temporary file.
    const std::filesystem::path temp =
        entry.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return;
    const bool written = WriteAll(fd, &head, sizeof head) && WriteAll(fd, body.data(), body.size());
    // Closed even after a failed write, and checked because some errors are reported only here.
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        return;
    }
    // The rename replaces an existing entry in one step, so a reader opens either the old file or
    // the whole new one.
    std::filesystem::rename(temp, entry, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return;
    }
    State& s = Shared();
    std::lock_guard guard(s.lock);
    // SetFolder may have moved the cache during the write; the count then belongs to another
    // folder and must not grow by this entry.
    if (s.folder != folder) return;
    if (s.counted) s.bytes += sizeof head + body.size();
    else CountLocked(s);  // the first count finds the new entry too
    if (s.bytes > s.limit) EvictLocked(s);
}

}  // namespace engine::sdl
