#pragma once
// Periodic tones with an optional frequency sweep from startHz to endHz over the tone's length.
// Square and saw are band-limited with PolyBLEP corrections, so high notes do not alias into
// whistles; triangle is left plain, its harmonics fall fast enough.
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

enum class Waveform { Sine, Square, Saw, Triangle };
enum class Sweep { Exponential, Linear };

struct ToneSettings {
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    // 0: the same as startHz, no sweep.
    float endHz = 0.0f;
    // Exponential sweeps move by equal musical intervals per second: a pitch drop sounds even.
    Sweep sweep = Sweep::Exponential;
    double seconds = 1.0;
    float amplitude = 1.0f;
};

Signal Tone(const ToneSettings& settings, int sampleRate = kSampleRate);

}  // namespace engine::synth
