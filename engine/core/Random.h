#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// The one engine-wide random source; every random choice of the game draws from it, so a test can fix the seed.
class Random {
public:
    static void Seed(uint32_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();
    static std::mt19937& Engine();
};

} // namespace Engine
