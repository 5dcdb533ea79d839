// Uniform random numbers from a seeded generator, identical on every platform (the standard
// library's distributions are not), so a headless run with the same seed is the same run.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed5eedULL) { Seed(seed); }
    void Seed(std::uint64_t seed);
    // A float in [min, max] (both ends included).
    float Range(float min, float max);
    // An int in [min, max) (max excluded); min when max <= min.
    int Range(int min, int max);
    // A float in [0, 1].
    float Value();

private:
    std::uint64_t Next();
    std::uint64_t state_[2] = {};
};

}  // namespace engine
