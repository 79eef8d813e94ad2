#pragma once
// The voices of the game's music and fanfare, each a few decaying partials (engine::synth::Modes)
// or a shaped noise: a warm electric piano for the chords, a vibraphone for the tunes, a plucked
// upright bass, and brushes, a ride cymbal and a felt kick for the kit. Notes are played straight
// into the mix, so a track needs no buffer per note.
#include "engine/audio/synth/Signal.h"
#include "engine/math/Random.h"

namespace content::audio {

// Equal temperament, A4 (note 69) = 440 Hz.
float NoteHz(int midiNote);

enum class Voice { Keys, Vibes, Bass };

// A note held for `gateSeconds`, then damped, × gain, played straight into `into` at `atSeconds`.
void PlayNote(engine::synth::Signal& into, Voice voice, int midiNote, double atSeconds, double gateSeconds,
              float gain);

engine::synth::Signal Ride(engine::Random& random);
// A brush stroke on the snare: a soft hiss that swells and fades over `seconds`.
engine::synth::Signal Brush(engine::Random& random, double seconds);
engine::synth::Signal Kick();

}  // namespace content::audio
