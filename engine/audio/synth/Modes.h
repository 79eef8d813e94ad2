#pragma once
// Modal synthesis: a struck body rings as a sum of decaying sine partials, each with its own
// frequency, level and decay. Balls, wood, bars and strings are a handful of modes each; a damper
// (a felt, a hand) stops them all at once, which is how a held note ends. A mode costs about a
// complex multiply per sample and stops being computed once it has fallen by 80 dB, so whole
// phrases of notes stay cheap to make. Every mode starts at phase 0: a sound starts from silence
// without a click.
#include <limits>
#include <span>

#include "engine/audio/synth/Signal.h"

namespace engine::synth {

struct Mode {
    float hz = 440.0f;
    float amplitude = 1.0f;
    // Seconds to fall to 1/e; 6.9 times that reaches -60 dB.
    double timeConstant = 0.1;
};

struct Damper {
    // Seconds from the start; never, by default.
    double at = std::numeric_limits<double>::infinity();
    // From then on every mode also falls with this time constant.
    double timeConstant = 0.02;
};

// The modes over `seconds`. Modes at or above half the rate are left out, as they would alias.
Signal Modes(std::span<const Mode> modes, double seconds, const Damper& damper = {},
             int sampleRate = kSampleRate);
// The same sound × gain added into `into` from `atSeconds` on (lengthening it as needed), with no
// buffer of its own: how a sequence of many notes is played straight into its mix.
void AddModes(Signal& into, double atSeconds, float gain, std::span<const Mode> modes, double seconds,
              const Damper& damper = {});

}  // namespace engine::synth
