#pragma once
// The working buffer of the sound synthesis helpers: mono float samples at a sample rate. Effects
// and music are built by generating signals (Noise, Tone), shaping them (Envelope, OnePole,
// Biquad), mixing them (Mix), measuring them (Analysis) and rendering the result to a clip
// (Render). Nothing here is real-time: a sound is made once, at start-up, and played many times.
#include <cstddef>
#include <vector>

namespace engine::synth {

// The rate the sound device is opened at, so generated clips play without resampling.
inline constexpr int kSampleRate = 44100;

struct Signal {
    int sampleRate = kSampleRate;
    std::vector<float> samples;

    // Seconds.
    double duration() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Samples in `seconds` at `sampleRate`, rounded to the nearest; none for a negative length.
std::size_t SampleCount(double seconds, int sampleRate);
Signal Silence(double seconds, int sampleRate = kSampleRate);

}  // namespace engine::synth
