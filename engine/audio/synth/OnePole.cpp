#include "engine/audio/synth/OnePole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

// Each output moves this fraction of the way toward the input.
float Smoothing(float cutoffHz, int sampleRate) {
    const double cutoff = std::clamp(static_cast<double>(cutoffHz), 1.0, 0.49 * sampleRate);
    return static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate));
}

// Runs the low-pass and hands each input with its low-passed value to `write`.
template <typename Write>
void Run(Signal& signal, float cutoffHz, Write write) {
    const float smoothing = Smoothing(cutoffHz, signal.sampleRate);
    float low = 0.0f;
    for (float& sample : signal.samples) {
        low += smoothing * (sample - low);
        sample = write(sample, low);
    }
}

}  // namespace

void OnePoleLowPass(Signal& signal, float cutoffHz) {
    Run(signal, cutoffHz, [](float, float low) { return low; });
}

void OnePoleHighPass(Signal& signal, float cutoffHz) {
    Run(signal, cutoffHz, [](float input, float low) { return input - low; });
}

}  // namespace engine::synth
