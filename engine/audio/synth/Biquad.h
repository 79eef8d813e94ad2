#pragma once
// Two-pole filters from the usual cookbook formulas (12 dB per octave): low-pass and high-pass
// with a resonance Q (0.707 is flat; higher rings at the cutoff, the resonant filter of a synth)
// and a band-pass whose peak gain is 1, for the body of a knock or the ring of a pocket. The
// centre is held between 1 Hz and just under half the rate; Q is at least 0.1.
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

class Biquad {
public:
    static Biquad LowPass(int sampleRate, float cutoffHz, float q = 0.7071f);
    static Biquad HighPass(int sampleRate, float cutoffHz, float q = 0.7071f);
    static Biquad BandPass(int sampleRate, float centreHz, float q = 1.0f);

    // Filters the signal in place, starting from silence.
    void Apply(Signal& signal) const;

private:
    struct Coefficients {
        double b0, b1, b2, a1, a2;
    };
    explicit Biquad(const Coefficients& coefficients) : c_(coefficients) {}

    Coefficients c_;
};

}  // namespace engine::synth
