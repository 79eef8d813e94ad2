/*
 * Steps a phase through [0, 1), one cycle per unit, and reads the waveform at each sample. The
 * frequency is worked out afresh per sample, and the resulting step both advances the phase and
 * sets the width of the edge correction.
 */
#include "engine/audio/synth/Tone.h"

#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

// The step a hard edge at phase 0 needs taken off, over the sample either side of it.
double PolyBlep(double phase, double step) {
    // Just after the edge: at phase 0 this gives -1, at half a step -0.25, and it fades to 0 one
    // step away.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

double Wave(Waveform waveform, double phase, double step) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Square:
            // The second correction is for the falling edge, moved by half a cycle to land on
            // phase 0.
            return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(Wrap(phase + 0.5), step);
        case Waveform::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Waveform::Triangle:
            // Shifted a quarter so that, like the sine, it starts at 0 going up.
            return 1.0 - 4.0 * std::abs(Wrap(phase + 0.25) - 0.5);
    }
    return 0.0;
}

double FrequencyAt(const ToneSettings& settings, double progress) {
    const double start = settings.startHz;
    const double end = settings.endHz > 0.0f ? settings.endHz : settings.startHz;
    // A ratio needs a start above zero. Halfway from 440 to 110 Hz, linear gives 275, exponential
    // 220.
    if (settings.sweep == Sweep::Linear || start <= 0.0) return start + (end - start) * progress;
    return start * std::pow(end / start, progress);
}

}  // namespace

Signal Tone(const ToneSettings& settings, int sampleRate) {
    Signal tone = Silence(settings.seconds, sampleRate);
    const double count = static_cast<double>(tone.samples.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i) {
        const double step = FrequencyAt(settings, static_cast<double>(i) / count) / sampleRate;
        tone.samples[i] = static_cast<float>(settings.amplitude * Wave(settings.waveform, phase, step));
        // Adding up steps keeps the wave continuous while its frequency changes.
        phase = Wrap(phase + step);
    }
    return tone;
}

}  // namespace engine::synth
