#pragma once
// The gentlest filters: first order, 6 dB per octave, -3 dB at the cutoff. Cheap and without
// resonance, for taking the edge off noise or thinning out a thud. The cutoff is held between 1 Hz
// and just under half the rate.
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

void OnePoleLowPass(Signal& signal, float cutoffHz);
void OnePoleHighPass(Signal& signal, float cutoffHz);

}  // namespace engine::synth
