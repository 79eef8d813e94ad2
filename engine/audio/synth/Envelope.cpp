/*
 * Computes gain curves over time and multiplies them into signals in place. The Level methods
 * depend only on their arguments and the envelope's fields; Shape turns each sample's index into
 * seconds and asks them for its gain. FadeEdges counts in samples instead, working inwards from
 * both ends.
 */
#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

// The level while the gate is open.
float HeldLevel(const Adsr& envelope, double t) {
    if (t < envelope.attack) return static_cast<float>(t / envelope.attack);
    const double intoDecay = t - envelope.attack;
    if (intoDecay < envelope.decay) {
        // With attack 0.01, decay 0.1 and sustain 0.7, t = 0.06 is halfway down and gives 0.85.
        return static_cast<float>(1.0 - (1.0 - envelope.sustain) * intoDecay / envelope.decay);
    }
    return envelope.sustain;
}

template <typename LevelAt>
void Shape(Signal& signal, LevelAt level) {
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        signal.samples[i] *= level(static_cast<double>(i) / signal.sampleRate);
    }
}

}  // namespace

float Adsr::Level(double t, double gateSeconds) const {
    if (t < 0.0) return 0.0f;
    if (t < gateSeconds) return HeldLevel(*this, t);
    const double intoRelease = t - gateSeconds;
    if (intoRelease >= release) return 0.0f;
    // A gate closed halfway up the attack releases from 0.5, and halfway through the release gives
    // 0.25. A zero release has already returned, so it never divides.
    return HeldLevel(*this, gateSeconds) * static_cast<float>(1.0 - intoRelease / release);
}

float Decay::Level(double t) const {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / std::max(timeConstant, 1e-6)));
}

void ApplyEnvelope(Signal& signal, const Adsr& envelope, double gateSeconds) {
    Shape(signal, [&](double t) { return envelope.Level(t, gateSeconds); });
}

void ApplyEnvelope(Signal& signal, const Decay& envelope) {
    Shape(signal, [&](double t) { return envelope.Level(t); });
}

void FadeEdges(Signal& signal, double seconds) {
    // Capping at half the length keeps the two fades from overlapping. A count of 4 gives levels
    // 0, 0.25, 0.5 and 0.75.
    const std::size_t count = std::min(SampleCount(seconds, signal.sampleRate), signal.samples.size() / 2);
    for (std::size_t i = 0; i < count; ++i) {
        const float level = static_cast<float>(i) / static_cast<float>(count);
        signal.samples[i] *= level;
        signal.samples[signal.samples.size() - 1 - i] *= level;
    }
}

}  // namespace engine::synth
