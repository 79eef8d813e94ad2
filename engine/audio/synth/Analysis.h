#pragma once
// Measurements of a signal, for checking generated sounds: level, how long it rings, and where its
// energy lies in the spectrum. The spectral ones look at the first 2^k samples (at most 65536),
// with a Hann window; enough for effects, a coarse look at music.
#include <vector>

#include "engine/audio/synth/Signal.h"

namespace engine::synth {

float Peak(const Signal& signal);
float Rms(const Signal& signal);
// Sign changes per second: a rough pitch or brightness measure.
double ZeroCrossingRate(const Signal& signal);
// The time of the last sample at or above `level` in magnitude; 0 when there is none.
double LastTimeAbove(const Signal& signal, float level);

struct Spectrum {
    // Power per bin, from 0 Hz to half the rate.
    std::vector<double> power;
    double binHz = 0.0;

    // Power summed over the bins from lowHz up to (not including) highHz.
    double Energy(double lowHz, double highHz) const;
    // The power-weighted mean frequency: higher is brighter.
    double Centroid() const;
};

Spectrum PowerSpectrum(const Signal& signal);

}  // namespace engine::synth
