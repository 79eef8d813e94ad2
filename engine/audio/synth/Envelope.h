#pragma once
// Amplitude envelopes, as functions of time in seconds and as shapers of a whole signal. ADSR is
// for notes held for a gate time (music); Decay, a short linear attack then an exponential fall,
// is for struck things (balls, cushions, clicks).
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    // The level held from the end of the decay until the gate closes, in [0, 1].
    float sustain = 0.7f;
    double release = 0.2;

    // The level at `t` for a note held `gateSeconds`; the release falls from wherever the gate
    // closed, even in the middle of the attack.
    float Level(double t, double gateSeconds) const;
};

struct Decay {
    double attack = 0.001;
    // Seconds to fall to 1/e (about -8.7 dB); 6.9 times that reaches -60 dB.
    double timeConstant = 0.05;

    float Level(double t) const;
};

void ApplyEnvelope(Signal& signal, const Adsr& envelope, double gateSeconds);
void ApplyEnvelope(Signal& signal, const Decay& envelope);
// Fades the first and the last `seconds` in and out (linearly): a clip that is stopped and started
// again, with a moment between, then does so without a click.
void FadeEdges(Signal& signal, double seconds);

}  // namespace engine::synth
