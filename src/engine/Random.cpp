#include "engine/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hi - 1);
    return dist(Engine());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // A draw on [0, 2^24] scaled, so that both ends can come up.
    std::uniform_int_distribution<uint32_t> dist(0, 1u << 24);
    const float t = static_cast<float>(dist(Engine())) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * t;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

}  // namespace engine
