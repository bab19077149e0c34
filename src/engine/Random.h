#pragma once
// The game's one source of random draws: seedable, with the game's ranges.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // Integer in [lo, hi): the upper bound is excluded; gives lo when hi <= lo.
    static int Range(int lo, int hi);
    // Float in [lo, hi]: both bounds included.
    static float Range(float lo, float hi);
    // Restarts the sequence; the same seed gives the same draws.
    static void Seed(uint64_t seed);

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
