/*
 * Designs second-order filters and runs them over signals. Each factory gets a cosine and an alpha
 * from AngleOf and divides its coefficients by a0, so Apply needs no division per sample. The
 * filter's memory is local to Apply, so one Biquad can serve many signals.
 */
#include "engine/audio/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

struct Angle {
    double cosine;
    double alpha;
};

Angle AngleOf(int sampleRate, float hz, float q) {
    // Staying below half the rate keeps the sine, and so alpha, positive, which keeps the filter
    // stable; at 48000 Hz the ceiling is 23520 Hz.
    const double clamped = std::clamp(static_cast<double>(hz), 1.0, 0.49 * sampleRate);
    const double omega = 2.0 * std::numbers::pi * clamped / sampleRate;
    return {std::cos(omega), std::sin(omega) / (2.0 * std::max(static_cast<double>(q), 0.1))};
}

}  // namespace

Biquad Biquad::LowPass(int sampleRate, float cutoffHz, float q) {
    const Angle a = AngleOf(sampleRate, cutoffHz, q);
    const double a0 = 1.0 + a.alpha;
    const double side = (1.0 - a.cosine) / 2.0 / a0;
    return Biquad({side, 2.0 * side, side, -2.0 * a.cosine / a0, (1.0 - a.alpha) / a0});
}

Biquad Biquad::HighPass(int sampleRate, float cutoffHz, float q) {
    const Angle a = AngleOf(sampleRate, cutoffHz, q);
    const double a0 = 1.0 + a.alpha;
    const double side = (1.0 + a.cosine) / 2.0 / a0;
    // The first three coefficients sum to zero, so a constant offset is removed.
    return Biquad({side, -2.0 * side, side, -2.0 * a.cosine / a0, (1.0 - a.alpha) / a0});
}

Biquad Biquad::BandPass(int sampleRate, float centreHz, float q) {
    const Angle a = AngleOf(sampleRate, centreHz, q);
    const double a0 = 1.0 + a.alpha;
    return Biquad({a.alpha / a0, 0.0, -a.alpha / a0, -2.0 * a.cosine / a0, (1.0 - a.alpha) / a0});
}

void Biquad::Apply(Signal& signal) const {
    // Transposed direct form II, in double so that low cutoffs stay stable.
    double z1 = 0.0;
    double z2 = 0.0;
    for (float& sample : signal.samples) {
        const double in = sample;
        const double out = c_.b0 * in + z1;
        // z1 takes the old z2, so it must be updated first.
        z1 = c_.b1 * in - c_.a1 * out + z2;
        z2 = c_.b2 * in - c_.a2 * out;
        sample = static_cast<float>(out);
    }
}

}  // namespace engine::synth
