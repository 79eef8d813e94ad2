/*
 * Fills a buffer with random samples and, for pink noise, filters that same buffer in place. Both
 * draw from the caller's generator once per sample, so earlier draws change later sounds.
 */
#include "engine/audio/synth/Noise.h"

#include "engine/audio/synth/Mix.h"

namespace engine::synth {

Signal WhiteNoise(double seconds, Random& random, int sampleRate) {
    Signal noise = Silence(seconds, sampleRate);
    for (float& sample : noise.samples) sample = random.Range(-1.0f, 1.0f);
    return noise;
}

Signal PinkNoise(double seconds, Random& random, int sampleRate) {
    Signal noise = WhiteNoise(seconds, random, sampleRate);
    // Paul Kellet's economy filter: within about 0.5 dB of -3 dB/octave over the audible range.
    float b0 = 0.0f;
    float b1 = 0.0f;
    float b2 = 0.0f;
    for (float& sample : noise.samples) {
        const float white = sample;
        b0 = 0.99765f * b0 + white * 0.0990460f;
        b1 = 0.96300f * b1 + white * 0.2965164f;
        b2 = 0.57000f * b2 + white * 1.0526913f;
        sample = b0 + b1 + b2 + white * 0.1848f;
    }
    // Slow swings pile up in the poles: the first alone multiplies a steady input by 0.099 /
    // 0.00235, about 42.
    Normalise(noise);
    return noise;
}

}  // namespace engine::synth
