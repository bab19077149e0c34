/*
 * Puts SdlMemory's allocator under SDL's and checks that blocks keep their contents through it.
 * Some blocks are made before the switch and some after, then they are resized and freed through
 * the same SDL calls. Sizes are built from kLargeBlock, so they stay on the intended side of that
 * limit if it changes.
 */
#include "engine/sdl/SdlMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <SDL.h>

using engine::sdl::SdlMemory;

namespace {

constexpr std::size_t kLarge = SdlMemory::kLargeBlock;

// Writes a pattern that depends on the place and the seed through the block, its last byte included,
// and checks the pattern in the first n bytes.
uint8_t At(std::size_t i, uint8_t seed) { return static_cast<uint8_t>(i * 31 + seed); }
// n must be at least 1, since the last byte is written too. A step of 4093 touches every 4 KiB
// page of the block.
void Fill(void* p, std::size_t n, uint8_t seed) {
    auto* b = static_cast<uint8_t*>(p);
    for (std::size_t i = 0; i < n; i += 4093) b[i] = At(i, seed);
    b[n - 1] = At(n - 1, seed);
}
// Leaves the last byte out on purpose: after a shrink, byte n - 1 may be one that Fill skipped
// over in the larger block.
bool Holds(const void* p, std::size_t n, uint8_t seed) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (std::size_t i = 0; i < n; i += 4093)
        if (b[i] != At(i, seed)) return false;
    return true;
}

TEST(SdlMemory, BlocksFromBeforeAndAfterKeepTheirBytesThroughEveryResize) {
    // Made by SDL's own allocator, before this one is in: still resized and freed rightly after.
    void* early = SDL_malloc(1000);
    void* earlyLarge = SDL_malloc(kLarge + 10);
    ASSERT_TRUE(early && earlyLarge);
    Fill(early, 1000, 1);
    Fill(earlyLarge, kLarge + 10, 2);

    SdlMemory::UseHugePagesForLargeBlocks();
    SdlMemory::UseHugePagesForLargeBlocks();  // a second call changes nothing

    void* large = SDL_malloc(kLarge + 123);
    ASSERT_TRUE(large);
    // The allocator may not be in use here, and then no such alignment is promised. 2u << 20 is 2
    // MiB.
    if (SdlMemory::InUse()) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % (2u << 20), 0u) << "on a huge-page boundary";
    }
    Fill(large, kLarge + 123, 3);

    struct Resize {
        const char* what;
        std::size_t to;
    };
    const Resize steps[] = {{"larger", 3 * kLarge}, {"smaller but large", kLarge + 1}, {"small", 5000},
                            {"large again", 2 * kLarge}};
    std::size_t kept = kLarge + 123;
    for (const Resize& r : steps) {
        large = SDL_realloc(large, r.to);
        ASSERT_TRUE(large) << r.what;
        // A resize preserves only the bytes that both sizes share, so growing from 5000 to 2 *
        // kLarge leaves 5000 to check.
        kept = kept < r.to ? kept : r.to;
        EXPECT_TRUE(Holds(large, kept, 3)) << r.what;
        // Writes through the new size, so the gained tail is used and the next step has a full
        // pattern to compare.
        Fill(large, r.to, 3);
        kept = r.to;
    }

    // A small block from the old allocator grows past the limit under the new one, and its bytes
    // have to move with it.
    early = SDL_realloc(early, kLarge * 2);
    ASSERT_TRUE(early);
    EXPECT_TRUE(Holds(early, 1000, 1));
    EXPECT_TRUE(Holds(earlyLarge, kLarge + 10, 2));

    auto* zeros = static_cast<uint8_t*>(SDL_calloc(kLarge / 8 + 1, 8));
    ASSERT_TRUE(zeros);
    bool allZero = true;
    for (std::size_t i = 0; i < kLarge + 8; i += 511) allZero = allZero && zeros[i] == 0;
    EXPECT_TRUE(allZero);

    SDL_free(zeros);
    SDL_free(large);
    SDL_free(early);
    SDL_free(earlyLarge);
    SDL_free(nullptr);
}

TEST(SdlMemory, AFrameSizedSurfaceIsWholeAndFreedAgain) {
    SdlMemory::UseHugePagesForLargeBlocks();
    // Later rounds may get back memory that an earlier one filled with colour, so the zero checks
    // also cover reused blocks.
    for (int round = 0; round < 3; ++round) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s);
        const auto* first = static_cast<const uint32_t*>(s->pixels);
        const auto* last = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + 1919 * s->pitch);
        EXPECT_EQ(first[0], 0u);
        EXPECT_EQ(last[1079], 0u);
        ASSERT_EQ(SDL_FillRect(s, nullptr, 0xff102030u), 0);
        EXPECT_EQ(last[1079], 0xff102030u);
        SDL_FreeSurface(s);
    }
}

}  // namespace
