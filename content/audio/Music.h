#pragma once
// The game's music: short lounge-jazz loops for a quiet room with a table in it, each composed
// here as chords, a bass line, a kit pattern and a tune, played by the voices of Instruments and
// closed into a seamless loop.
#include <vector>

#include "engine/audio/synth/Signal.h"

namespace content::audio {

// The tracks of the playlist, in order.
std::vector<engine::synth::Signal> MusicLoops();

}  // namespace content::audio
