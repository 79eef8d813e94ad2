#pragma once
// Putting signals together: adding one into another at an offset (layers and sequences), scaling,
// normalising to a peak, and closing a loop. Signals of different rates are not mixed: that is a
// logged error and leaves the target as it was.
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

// Adds `layer` × gain into `into` from `atSeconds` on, lengthening `into` as needed.
void MixInto(Signal& into, const Signal& layer, float gain = 1.0f, double atSeconds = 0.0);
void Scale(Signal& signal, float gain);
// Scales so that the loudest sample is ±peak; silence stays silent.
void Normalise(Signal& signal, float peak = 1.0f);
// Makes the signal a loop of `seconds`: whatever sounds past the end (notes ringing on, a room's
// tail) is folded back onto the start, as it would sound when the loop comes round again, and a
// shorter signal is padded with silence. Played end to end, the loop then has no seam.
void WrapLoop(Signal& signal, double seconds);

}  // namespace engine::synth
