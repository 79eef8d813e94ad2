/*
 * Turns a length in seconds into a sample count and a zeroed buffer.
 */
#include "engine/audio/synth/Signal.h"

#include <cmath>

namespace engine::synth {

std::size_t SampleCount(double seconds, int sampleRate) {
    // Returning early keeps a negative product from wrapping into a huge unsigned size.
    if (seconds <= 0.0 || sampleRate <= 0) return 0;
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

Signal Silence(double seconds, int sampleRate) {
    return {sampleRate, std::vector<float>(SampleCount(seconds, sampleRate), 0.0f)};
}

}  // namespace engine::synth
