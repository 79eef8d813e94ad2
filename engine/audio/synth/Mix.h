#pragma once
// Putting signals together: adding one into another at an offset (layers and sequences), scaling,
// and normalising to a peak. Signals of different rates are not mixed: that is a logged error and
// leaves the target as it was.
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

// Adds `layer` × gain into `into` from `atSeconds` on, lengthening `into` as needed.
void MixInto(Signal& into, const Signal& layer, float gain = 1.0f, double atSeconds = 0.0);
void Scale(Signal& signal, float gain);
// Scales so that the loudest sample is ±peak; silence stays silent.
void Normalise(Signal& signal, float peak = 1.0f);

}  // namespace engine::synth
