#include "engine/render/procedural/Noise.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace engine {

namespace {

// Quintic fade: the noise's slope is continuous across lattice lines, so no grid shows.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

struct LatticeSpan {
    int cell;    // the lattice point before the sample
    int next;    // the one after it, wrapped
    float fade;  // how far between them, faded
};

// The part of `value` past the integer below it. Sample positions stay far inside int's range, and
// this keeps std::floor's library call out of the innermost loop of every texture.
float FractionalPart(float value) {
    const int truncated = static_cast<int>(value);
    const int below = truncated - (value < static_cast<float>(truncated) ? 1 : 0);
    return value - static_cast<float>(below);
}

// Wrapping in floating point first keeps the integer part small and needs no division per sample.
LatticeSpan Span(float tiles, int period) {
    const float periodF = static_cast<float>(period);
    const float position = FractionalPart(tiles) * periodF;
    const int cell = std::min(static_cast<int>(position), period - 1);
    return {cell, cell + 1 == period ? 0 : cell + 1, Fade(position - static_cast<float>(cell))};
}

}  // namespace

TileableNoise::TileableNoise(std::uint64_t seed, int periodX, int periodY)
    : periodX_(std::max(periodX, 1)), periodY_(std::max(periodY, 1)) {
    Random random(seed);
    values_.resize(static_cast<std::size_t>(periodX_) * periodY_);
    for (float& value : values_) value = random.Value();
}

float TileableNoise::At(float u, float v) const {
    const LatticeSpan across = Span(u, periodX_);
    const LatticeSpan down = Span(v, periodY_);
    const float* row = &values_[static_cast<std::size_t>(down.cell) * periodX_];
    const float* nextRow = &values_[static_cast<std::size_t>(down.next) * periodX_];
    const float top = row[across.cell] + (row[across.next] - row[across.cell]) * across.fade;
    const float bottom = nextRow[across.cell] + (nextRow[across.next] - nextRow[across.cell]) * across.fade;
    return top + (bottom - top) * down.fade;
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
