#pragma once
// The engine's one seedable random source. The generator and the range mappings
// are our own, so the same seed gives the same numbers on every build.
#include <cstdint>

class Random {
public:
    static void InitState(uint64_t seed);
    // Integers in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Floats in [min, max] (both ends reachable); min and max may be swapped.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
    static uint64_t Next();
    static uint64_t seed() { return seed_; }

private:
    static inline uint64_t seed_ = 0x4d4b;
};
