#include "engine/audio/synth/OnePole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

// y[n] = b0 x[n] + b1 x[n-1] - a1 y[n-1], from the analogue RC filter by the bilinear transform:
// exactly -3 dB at the cutoff, and the low-pass reaches silence at half the rate.
struct FirstOrder {
    float b0, b1, a1;
};

float Warped(float cutoffHz, int sampleRate) {
    const double cutoff = std::clamp(static_cast<double>(cutoffHz), 1.0, 0.49 * sampleRate);
    return static_cast<float>(std::tan(std::numbers::pi * cutoff / sampleRate));
}

void Run(Signal& signal, const FirstOrder& f) {
    float previousIn = 0.0f;
    float previousOut = 0.0f;
    for (float& sample : signal.samples) {
        const float out = f.b0 * sample + f.b1 * previousIn - f.a1 * previousOut;
        previousIn = sample;
        previousOut = out;
        sample = out;
    }
}

}  // namespace

void OnePoleLowPass(Signal& signal, float cutoffHz) {
    const float k = Warped(cutoffHz, signal.sampleRate);
    Run(signal, {k / (1.0f + k), k / (1.0f + k), (k - 1.0f) / (k + 1.0f)});
}

void OnePoleHighPass(Signal& signal, float cutoffHz) {
    const float k = Warped(cutoffHz, signal.sampleRate);
    Run(signal, {1.0f / (1.0f + k), -1.0f / (1.0f + k), (k - 1.0f) / (k + 1.0f)});
}

}  // namespace engine::synth
