#include "engine/render/procedural/Noise.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace engine {

namespace {

// Quintic fade: the noise's slope is continuous across lattice lines, so no grid shows.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

int Wrap(int value, int period) {
    const int wrapped = value % period;
    return wrapped < 0 ? wrapped + period : wrapped;
}

}  // namespace

TileableNoise::TileableNoise(std::uint64_t seed, int periodX, int periodY)
    : periodX_(std::max(periodX, 1)), periodY_(std::max(periodY, 1)) {
    Random random(seed);
    values_.resize(static_cast<std::size_t>(periodX_) * periodY_);
    for (float& value : values_) value = random.Value();
}

float TileableNoise::Lattice(int x, int y) const {
    return values_[static_cast<std::size_t>(Wrap(y, periodY_)) * periodX_ + Wrap(x, periodX_)];
}

float TileableNoise::At(float u, float v) const {
    const float x = u * static_cast<float>(periodX_);
    const float y = v * static_cast<float>(periodY_);
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    const float fx = Fade(x - cellX);
    const float fy = Fade(y - cellY);
    // Whole tiles are taken off before the cast, so a large u cannot overflow the lattice index.
    const int ix = Wrap(static_cast<int>(std::fmod(cellX, static_cast<float>(periodX_))), periodX_);
    const int iy = Wrap(static_cast<int>(std::fmod(cellY, static_cast<float>(periodY_))), periodY_);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * fx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

FractalNoise::FractalNoise(std::uint64_t seed, int periodX, int periodY, int octaves, float persistence)
    : persistence_(persistence), totalWeight_(0.0f) {
    Random seeds(seed);
    float weight = 1.0f;
    for (int octave = 0; octave < std::max(octaves, 1); ++octave) {
        octaves_.emplace_back(static_cast<std::uint64_t>(seeds.Range(0, 1 << 30)), periodX << octave,
                              periodY << octave);
        totalWeight_ += weight;
        weight *= persistence_;
    }
}

float FractalNoise::At(float u, float v) const {
    float sum = 0.0f;
    float weight = 1.0f;
    for (const TileableNoise& octave : octaves_) {
        sum += octave.At(u, v) * weight;
        weight *= persistence_;
    }
    return sum / totalWeight_;
}

}  // namespace engine
