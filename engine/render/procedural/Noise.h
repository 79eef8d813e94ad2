#pragma once
// Value noise on a lattice that wraps, so a texture made from it tiles without a seam. Each lattice
// is filled from its own seeded generator: the same seed gives the same noise on every run.
#include <cstdint>
#include <vector>

namespace engine {

class TileableNoise {
public:
    // periodX × periodY lattice cells across one tile; each at least 1.
    TileableNoise(std::uint64_t seed, int periodX, int periodY);

    // (u, v) in tiles, wrapping: (u + 1, v) gives the same value. Smooth, in [0, 1].
    float At(float u, float v) const;

private:
    int periodX_;
    int periodY_;
    std::vector<float> values_;
};

// Octaves of TileableNoise, each twice as fine and `persistence` times as strong as the one before;
// still tiling, still in [0, 1].
class FractalNoise {
public:
    FractalNoise(std::uint64_t seed, int periodX, int periodY, int octaves, float persistence = 0.5f);

    float At(float u, float v) const;

private:
    std::vector<TileableNoise> octaves_;
    float persistence_;
    float totalWeight_;
};

}  // namespace engine
