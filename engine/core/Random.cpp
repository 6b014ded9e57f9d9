/*
 * Draws uniform numbers from one shared engine, created on first use with a fixed seed, so
 * unseeded runs repeat.
 */
#include "engine/core/Random.h"

namespace Engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(20261031u);
    return engine;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper bound, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(Engine());
}

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace Engine
