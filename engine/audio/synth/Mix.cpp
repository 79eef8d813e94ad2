/*
 * Combines and rescales sample buffers in place. Nothing is clipped, so layered sums can pass full
 * scale until Scale or Normalise brings them down. Normalise measures with Peak and hands the
 * ratio to Scale.
 */
#include "engine/audio/synth/Mix.h"

#include <string>

#include "engine/audio/synth/Analysis.h"
#include "engine/platform/Log.h"

namespace engine::synth {

void MixInto(Signal& into, const Signal& layer, float gain, double atSeconds) {
    if (layer.sampleRate != into.sampleRate) {
        LogError("Synth: cannot mix a " + std::to_string(layer.sampleRate) + " Hz signal into a " +
                 std::to_string(into.sampleRate) + " Hz one");
        return;
    }
    const std::size_t offset = SampleCount(atSeconds, into.sampleRate);
    if (into.samples.size() < offset + layer.samples.size())
        into.samples.resize(offset + layer.samples.size(), 0.0f);
    for (std::size_t i = 0; i < layer.samples.size(); ++i)
        into.samples[offset + i] += gain * layer.samples[i];
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal.samples) sample *= gain;
}

void Normalise(Signal& signal, float peak) {
    const float loudest = Peak(signal);
    if (loudest > 0.0f) Scale(signal, peak / loudest);
}

void WrapLoop(Signal& signal, double seconds) {
    const std::size_t length = SampleCount(seconds, signal.sampleRate);
    if (length == 0) {
        signal.samples.clear();
        return;
    }
    // The modulo folds a tail longer than the loop more than once: with length 4, sample 9 lands
    // on 1. This has to run before the resize, which cuts the tail off.
    for (std::size_t i = length; i < signal.samples.size(); ++i)
        signal.samples[i % length] += signal.samples[i];
    signal.samples.resize(length, 0.0f);
}

}  // namespace engine::synth
