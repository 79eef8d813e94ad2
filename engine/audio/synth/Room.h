#pragma once
// A small room's reverberation: parallel feedback combs with damping (the dense tail) into two
// all-passes (diffusion), after the classic Schroeder and Moorer designs. It gives dry synthesised
// notes the air of a room; cheap enough to run over whole music tracks at start-up.
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

struct RoomSettings {
    // How much of each echo comes back, [0, 0.98]: higher is a longer tail.
    float feedback = 0.8f;
    // How much the treble fades with each echo, [0, 1]: higher is a softer, warmer room.
    float damping = 0.3f;
    // The level of the room against the untouched sound, which stays at full level.
    float wet = 0.25f;
    // Seconds added at the end so that the tail can die away.
    double tailSeconds = 1.5;
};

void ApplyRoom(Signal& signal, const RoomSettings& room);

}  // namespace engine::synth
