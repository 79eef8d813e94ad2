/*
 * Wraps one seeded generator, so equal seeds and equal calls in the same order give equal draws.
 */
#include "engine/math/Random.h"

namespace engine {

Random::Random(std::uint64_t seed) : seed_(seed), generator_(seed) {}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    generator_.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or single-value range returns without drawing, so the generator does not advance.
    if (maxExclusive <= minInclusive + 1) return minInclusive;
    // The distribution includes its upper bound, hence the minus one.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // uniform_real_distribution leaves out its top; the closed range matters only in theory.
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(generator_);
}

std::uint64_t FreshSeed() {
    std::random_device device;
    // Two draws fill the high and low halves.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace engine
