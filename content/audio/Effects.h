#pragma once
// The table's sound effects and the game's short cues, made from decaying partials and shaped
// noise. Variants of one sound differ in pitch and timing so that repeats do not sound canned.
#include "engine/audio/synth/Signal.h"
#include "engine/math/Random.h"

namespace content::audio {

// `pitch` near 1 scales every partial: the variants of a set.
// The leather tip on the cue ball: a short, woody knock.
engine::synth::Signal CueTipKnock(engine::Random& random, float pitch);
// Two resin balls meeting: a bright click with a little ring.
engine::synth::Signal BallClick(engine::Random& random, float pitch);
// A ball on the cushion rubber: a dull, low thud.
engine::synth::Signal CushionThud(engine::Random& random);
// A ball dropping into a leather and net pocket: a muffled thump, then the ball rattling to rest,
// `rattles` knocks, each sooner and softer than the last.
engine::synth::Signal PocketDrop(engine::Random& random, int rattles, float pitch);
// A rising arpeggio into a held major-ninth chord.
engine::synth::Signal WinFanfare();
// A soft tick for a button.
engine::synth::Signal ButtonClick(engine::Random& random);

}  // namespace content::audio
