#include "engine/sdl/SdlMemory.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine::sdl {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// The allocator SDL had before, for every block below the threshold and every block it made earlier.
SDL_malloc_func baseMalloc = nullptr;
SDL_calloc_func baseCalloc = nullptr;
SDL_realloc_func baseRealloc = nullptr;
SDL_free_func baseFree = nullptr;

// The mapped blocks and their lengths. Never destroyed: SDL may free a block while the process ends.
struct Mapped {
    std::mutex mutex;
    std::unordered_map<void*, std::size_t> lengths;
};
Mapped& TheMapped() {
    static Mapped* mapped = new Mapped;
    return *mapped;
}

std::size_t PageRounded(std::size_t n) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
}

// A zeroed block starting on a huge-page boundary, its whole huge pages marked for the kernel and the
// block filled in at once (SDL clears or fills every block it asks for); null when there is no room.
void* MapLarge(std::size_t size) {
    const std::size_t length = PageRounded(size);
    if (length < size || length > SIZE_MAX - kHugePage) return nullptr;
    const std::size_t span = length + kHugePage;
    void* at = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(at);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) ::munmap(at, aligned - start);
    if (start + span > aligned + length) ::munmap(reinterpret_cast<void*>(aligned + length), start + span - (aligned + length));
    void* block = reinterpret_cast<void*>(aligned);
    // Hints: without huge pages, or on a kernel that cannot fill a block in one call, it still works.
    ::madvise(block, length & ~(kHugePage - 1), MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    ::madvise(block, length, MADV_POPULATE_WRITE);  // in one call rather than a fault per page
#endif
    Mapped& mapped = TheMapped();
    std::lock_guard lock(mapped.mutex);
    mapped.lengths.emplace(block, length);
    return block;
}

// The length of a block mapped here, or 0 for one from the base allocator.
std::size_t MappedLength(void* p) {
    Mapped& mapped = TheMapped();
    std::lock_guard lock(mapped.mutex);
    const auto it = mapped.lengths.find(p);
    return it == mapped.lengths.end() ? 0 : it->second;
}

bool Unmap(void* p) {
    std::size_t length = 0;
    {
        Mapped& mapped = TheMapped();
        std::lock_guard lock(mapped.mutex);
        const auto it = mapped.lengths.find(p);
        if (it == mapped.lengths.end()) return false;
        length = it->second;
        mapped.lengths.erase(it);
    }
    ::munmap(p, length);
    return true;
}

void* SDLCALL Malloc(std::size_t size) {
    if (size >= SdlMemory::kLargeBlock)
        if (void* p = MapLarge(size)) return p;
    return baseMalloc(size);
}

void* SDLCALL Calloc(std::size_t count, std::size_t size) {
    if (size != 0 && count >= SdlMemory::kLargeBlock / size && count <= SIZE_MAX / size)
        if (void* p = MapLarge(count * size)) return p;  // a fresh mapping reads as zeros
    return baseCalloc(count, size);
}

void* SDLCALL Realloc(void* p, std::size_t size) {
    if (!p) return Malloc(size);
    const std::size_t length = MappedLength(p);
    if (length == 0) return baseRealloc(p, size);
    if (size <= length && size >= SdlMemory::kLargeBlock) return p;
    void* moved = Malloc(size);
    if (!moved) return nullptr;  // p stays as it was, as realloc leaves it
    std::memcpy(moved, p, size < length ? size : length);
    Unmap(p);
    return moved;
}

void SDLCALL Free(void* p) {
    if (p && !Unmap(p)) baseFree(p);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

bool installed = false;

}  // namespace

void SdlMemory::UseHugePagesForLargeBlocks() {
    if (kSanitized) return;
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_GetMemoryFunctions(&baseMalloc, &baseCalloc, &baseRealloc, &baseFree);
        installed = SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free) == 0;
    });
}

bool SdlMemory::InUse() { return installed; }

}  // namespace engine::sdl
