#pragma once
// Noise sources, drawn from a seeded generator so the same seed makes the same sound. White noise
// is uniform in [-1, 1]; pink noise (-3 dB per octave, for softer, warmer textures) comes from a
// three-pole filter on white noise, normalised to a peak of 1.
#include "engine/audio/synth/Signal.h"
#include "engine/math/Random.h"

namespace engine::synth {

Signal WhiteNoise(double seconds, Random& random, int sampleRate = kSampleRate);
Signal PinkNoise(double seconds, Random& random, int sampleRate = kSampleRate);

}  // namespace engine::synth
