/*
 * Builds each effect by layering: ringing partials, short bursts of noise and filtered noise are
 * made separately, then mixed into one signal at set gains. Normalising comes last, so the gains
 * set only the balance between layers and the final call sets the level. The noise draws on the
 * caller's generator, so the samples depend on its state and on the order of calls. The fanfare
 * takes no generator and is put together from instrument notes instead.
 */
#include "content/audio/Effects.h"

#include <array>
#include <span>
#include <vector>

#include "content/audio/Instruments.h"
#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Modes.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/OnePole.h"
#include "engine/audio/synth/Room.h"

namespace content::audio {
namespace {

using engine::synth::Decay;
using engine::synth::Mode;
using engine::synth::Signal;

// The contact itself: a burst of noise a millisecond or two long, as hard as the materials are.
Signal Impact(engine::Random& random, double timeConstant, float lowHz, float highHz) {
    // Eight time constants are enough for the burst to die away to about 0.03 % before it is cut
    // off: 9.6 ms for a constant of 1.2 ms.
    Signal burst = engine::synth::WhiteNoise(8.0 * timeConstant, random);
    engine::synth::OnePoleHighPass(burst, lowHz);
    engine::synth::OnePoleLowPass(burst, highHz);
    engine::synth::ApplyEnvelope(burst, Decay{.attack = 0.0002, .timeConstant = timeConstant});
    return burst;
}

Signal Rung(std::span<const Mode> modes, float pitch, double seconds) {
    // Works on a copy because the mode tables are constant. Only the frequencies are scaled; the
    // other two values of each mode stay as they are.
    std::vector<Mode> tuned(modes.begin(), modes.end());
    for (Mode& mode : tuned) mode.hz *= pitch;
    return engine::synth::Modes(tuned, seconds);
}

// Partials of a phenolic-resin ball, a little under 5 cm across.
constexpr std::array<Mode, 4> kBallModes{
    {{2650.0f, 0.55f, 0.012}, {3900.0f, 0.45f, 0.009}, {5650.0f, 0.3f, 0.006}, {8200.0f, 0.18f, 0.004}}};

}  // namespace

Signal CueTipKnock(engine::Random& random, float pitch) {
    // The shaft's wood sounds under the ball's partials; the leather takes off the hardest edge.
    constexpr std::array<Mode, 4> modes{
        {{620.0f, 0.5f, 0.02}, {1180.0f, 0.45f, 0.012}, {2300.0f, 0.3f, 0.008}, {3600.0f, 0.12f, 0.005}}};
    Signal knock = Rung(modes, pitch, 0.15);
    engine::synth::MixInto(knock, Impact(random, 0.0012, 300.0f, 3000.0f), 0.7f);
    engine::synth::Normalise(knock, 0.9f);
    return knock;
}

Signal BallClick(engine::Random& random, float pitch) {
    Signal click = Rung(kBallModes, pitch, 0.1);
    // Half as long as the cue tip's burst and in a much higher band, which makes this the harder,
    // brighter contact.
    engine::synth::MixInto(click, Impact(random, 0.0006, 2000.0f, 12000.0f), 0.8f);
    engine::synth::Normalise(click, 0.9f);
    return click;
}

Signal CushionThud(engine::Random& random) {
    Signal thud = engine::synth::PinkNoise(0.3, random);
    engine::synth::Biquad::LowPass(thud.sampleRate, 600.0f, 1.0f).Apply(thud);
    engine::synth::ApplyEnvelope(thud, Decay{.attack = 0.003, .timeConstant = 0.03});
    // Low, but not so low that a phone's small speaker loses it.
    constexpr std::array<Mode, 3> rubber{
        {{140.0f, 0.6f, 0.045}, {230.0f, 0.45f, 0.03}, {380.0f, 0.25f, 0.018}}};
    engine::synth::MixInto(thud, engine::synth::Modes(rubber, 0.3), 1.0f);
    // The ball's own click, smothered by the rubber.
    Signal click = Rung(kBallModes, 1.0f, 0.05);
    engine::synth::OnePoleLowPass(click, 1500.0f);
    engine::synth::MixInto(thud, click, 0.15f);
    engine::synth::Normalise(thud, 0.85f);
    return thud;
}

Signal PocketDrop(engine::Random& random, int rattles, float pitch) {
    Signal drop = engine::synth::PinkNoise(0.25, random);
    engine::synth::Biquad::LowPass(drop.sampleRate, 380.0f, 1.2f).Apply(drop);
    engine::synth::ApplyEnvelope(drop, Decay{.attack = 0.005, .timeConstant = 0.05});
    constexpr std::array<Mode, 2> leather{{{115.0f, 0.7f, 0.06}, {195.0f, 0.4f, 0.04}}};
    engine::synth::MixInto(drop, Rung(leather, pitch, 0.25), 1.0f);
    // The ball knocking about in the net: muffled clicks, closer together and softer each time.
    double at = 0.11;
    double gap = 0.075;
    float gain = 0.35f;
    // Three rattles start at 0.11, 0.185 and 0.2375 s with gains 0.35, 0.21 and 0.126. However
    // many there are, the starts stay below 0.36 s, as the gaps shrink by a constant factor. With
    // zero rattles only the thump and the rustle remain.
    for (int knock = 0; knock < rattles; ++knock) {
        // Each knock draws its own pitch, so the number of rattles also changes what the generator
        // gives to the rustle and to later sounds.
        Signal click = Rung(kBallModes, pitch * (0.95f + 0.1f * random.Value()), 0.06);
        engine::synth::OnePoleLowPass(click, 1800.0f);
        engine::synth::MixInto(drop, click, gain, at);
        at += gap;
        gap *= 0.7;
        gain *= 0.6f;
    }
    Signal rustle = engine::synth::PinkNoise(0.3, random);
    engine::synth::Biquad::BandPass(rustle.sampleRate, 1200.0f, 0.7f).Apply(rustle);
    engine::synth::ApplyEnvelope(rustle, Decay{.attack = 0.02, .timeConstant = 0.08});
    engine::synth::MixInto(drop, rustle, 0.05f, 0.08);
    engine::synth::Normalise(drop, 0.9f);
    return drop;
}

Signal WinFanfare() {
    constexpr double kStep = 0.11;
    Signal fanfare;
    // C5 E5 G5 up to C6, the last one held over the chord.
    constexpr std::array<int, 4> arpeggio{72, 76, 79, 84};
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        const bool last = i + 1 == arpeggio.size();
        // Notes start 0.11 s apart but are given 0.3 s, so each overlaps the next.
        PlayNote(fanfare, Voice::Vibes, arpeggio[i], kStep * static_cast<double>(i), last ? 1.3 : 0.3,
                 last ? 0.9f : 0.7f);
    }
    constexpr std::array<int, 5> chord{60, 64, 67, 71, 74};
    // Three steps in is the start of the arpeggio's fourth note, so chord, bass and top note sound
    // together; a longer arpeggio would need this factor changed too.
    for (int note : chord) PlayNote(fanfare, Voice::Keys, note, 3.0 * kStep, 1.2, 0.3f);
    PlayNote(fanfare, Voice::Bass, 36, 3.0 * kStep, 1.2, 0.6f);
    // Applied to the finished mix, so all the notes share one room, and before normalising,
    // because the reverb alters the level.
    engine::synth::ApplyRoom(fanfare, {.feedback = 0.78f, .damping = 0.4f, .wet = 0.3f, .tailSeconds = 0.6});
    engine::synth::Normalise(fanfare, 0.85f);
    return fanfare;
}

Signal ButtonClick(engine::Random& random) {
    constexpr std::array<Mode, 2> modes{{{1900.0f, 0.5f, 0.003}, {3100.0f, 0.3f, 0.002}}};
    Signal click = engine::synth::Modes(modes, 0.05);
    engine::synth::MixInto(click, Impact(random, 0.0008, 500.0f, 4000.0f), 0.4f);
    // Half the level of the ball click, to keep the button in the background.
    engine::synth::Normalise(click, 0.45f);
    return click;
}

}  // namespace content::audio
