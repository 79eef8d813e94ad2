#pragma once
// The one random generator every draw in the game comes from, so that a seed (`--seed`) replays a
// run exactly. Not for anything secret.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::uint64_t seed_;
    std::mt19937_64 generator_;
};

// A seed from the operating system, for runs that were given none.
std::uint64_t FreshSeed();

}  // namespace engine
