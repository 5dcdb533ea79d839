/*
 * A xorshift128+ generator whose two state words are filled from one seed; the public calls draw
 * from Next, so the order of calls decides the numbers.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix moves seed on, so the two words differ, and even a seed of 0 avoids the all-zero
    // state that xorshift never leaves.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

std::uint64_t Random::Next() {
    // xorshift128+
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

float Random::Value() {
    return static_cast<float>((Next() >> 40) / double((1u << 24) - 1));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, as the span of the full int range does not fit an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
