#pragma once
// The gentlest filters: one pole, 6 dB per octave. Cheap and without resonance, for taking the edge
// off noise or thinning out a thud. The cutoff is held between 1 Hz and just under half the rate.
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

void OnePoleLowPass(Signal& signal, float cutoffHz);
void OnePoleHighPass(Signal& signal, float cutoffHz);

}  // namespace engine::synth
