#pragma once
// Where SDL keeps its big blocks (frames, full-screen pictures and their textures, 4 MiB and more):
// each is mapped on its own and asks the kernel for huge pages, so that filling one takes a handful of
// page faults instead of two thousand. A warm start makes about a dozen such blocks, and faulting
// them in page by page was a fifth of it.

#include <cstddef>

namespace engine::sdl {

class SdlMemory {
public:
    // Makes SDL's allocations go through this; safe to call more than once, and with blocks SDL
    // already holds (they are freed where they came from). Does nothing in a sanitizer build, whose
    // own allocator should see every block.
    static void UseHugePagesForLargeBlocks();
    // True once SDL's allocations go through here.
    static bool InUse();

    // Blocks of this size and more are mapped on their own.
    static constexpr std::size_t kLargeBlock = std::size_t{4} << 20;
};

}  // namespace engine::sdl
