/*
 * Passes finished samples to AudioClip, moving a mono buffer through but building a new one for
 * stereo, whose sides must alternate.
 */
#include "engine/audio/synth/Render.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine::synth {

AudioClipRef RenderClip(Signal mono, std::string name) {
    return AudioClip::FromFloat(std::move(name), std::move(mono.samples), 1, mono.sampleRate);
}

AudioClipRef RenderStereoClip(const Signal& left, const Signal& right, std::string name) {
    // A clip carries one rate, so unequal sides could not both play at their own pitch.
    if (left.sampleRate != right.sampleRate) {
        LogError("Synth: clip '" + name + "' has sides at " + std::to_string(left.sampleRate) + " and " +
                 std::to_string(right.sampleRate) + " Hz");
        return nullptr;
    }
    // Left of 3 samples and right of 2 give 6 floats; slot 5 keeps its zero.
    const std::size_t frames = std::max(left.samples.size(), right.samples.size());
    std::vector<float> interleaved(frames * 2, 0.0f);
    for (std::size_t i = 0; i < left.samples.size(); ++i) interleaved[2 * i] = left.samples[i];
    for (std::size_t i = 0; i < right.samples.size(); ++i) interleaved[2 * i + 1] = right.samples[i];
    return AudioClip::FromFloat(std::move(name), std::move(interleaved), 2, left.sampleRate);
}

}  // namespace engine::synth
