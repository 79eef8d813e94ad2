#include "content/audio/Instruments.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Modes.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Tone.h"

namespace content::audio {
namespace {

using engine::synth::Mode;
using engine::synth::Signal;

// A note's partials and how fast its damper stops them.
struct Voicing {
    std::array<Mode, 5> modes;
    std::size_t count;
    double damper;
};

// Low strings and bars ring longer than high ones.
double Sustain(float hz, double atMiddleC) { return atMiddleC * std::pow(261.6 / hz, 0.4); }

Voicing VoicingOf(Voice voice, float f) {
    switch (voice) {
        case Voice::Keys: {
            // Mostly fundamental with a soft second and third, and the brief metallic tine of the attack.
            const double t = Sustain(f, 1.6);
            return {{{{f, 1.0f, t},
                      {2.0f * f, 0.28f, 0.45 * t},
                      {3.0f * f, 0.08f, 0.22 * t},
                      {4.0f * f, 0.04f, 0.12 * t},
                      {7.1f * f, 0.03f, 0.02}}},
                    5,
                    0.03};
        }
        case Voice::Vibes: {
            // A tuned bar: its overtones sit near 4 and 10 times the fundamental, not on the harmonics.
            const double t = Sustain(f, 2.2);
            return {{{{f, 1.0f, t}, {3.93f * f, 0.25f, 0.2 * t}, {9.9f * f, 0.06f, 0.04 * t}}}, 3, 0.07};
        }
        case Voice::Bass:
            return {{{{f, 1.0f, 0.9},
                      {2.0f * f, 0.55f, 0.45},
                      {3.0f * f, 0.3f, 0.25},
                      {4.0f * f, 0.12f, 0.14},
                      {5.0f * f, 0.05f, 0.08}}},
                    5,
                    0.015};
    }
    return {};
}

// The finger leaving the string: a dull knock under the bass's first partials.
void AddPluck(Signal& into, int midiNote, double atSeconds, float gain) {
    engine::Random pluck(static_cast<std::uint64_t>(midiNote));
    Signal knock = engine::synth::WhiteNoise(0.03, pluck);
    engine::synth::Biquad::LowPass(knock.sampleRate, 700.0f).Apply(knock);
    engine::synth::ApplyEnvelope(knock, engine::synth::Decay{.attack = 0.001, .timeConstant = 0.006});
    engine::synth::MixInto(into, knock, 0.35f * gain, atSeconds);
}

}  // namespace

float NoteHz(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

void PlayNote(Signal& into, Voice voice, int midiNote, double atSeconds, double gateSeconds, float gain) {
    const Voicing voicing = VoicingOf(voice, NoteHz(midiNote));
    // The damper has taken 80 dB off by the end.
    const double seconds = gateSeconds + 9.3 * voicing.damper;
    engine::synth::AddModes(into, atSeconds, gain, std::span(voicing.modes).first(voicing.count), seconds,
                            {gateSeconds, voicing.damper});
    if (voice == Voice::Bass) AddPluck(into, midiNote, atSeconds, gain);
}

Signal Ride(engine::Random& random) {
    Signal wash = engine::synth::WhiteNoise(1.2, random);
    engine::synth::Biquad::HighPass(wash.sampleRate, 5000.0f).Apply(wash);
    engine::synth::ApplyEnvelope(wash, engine::synth::Decay{.attack = 0.001, .timeConstant = 0.22});
    // The bell of the cymbal: a few clangorous partials over the wash.
    const std::array<Mode, 4> bell{
        {{3150.0f, 0.12f, 0.3}, {4410.0f, 0.09f, 0.25}, {5730.0f, 0.07f, 0.2}, {7020.0f, 0.05f, 0.15}}};
    engine::synth::MixInto(wash, engine::synth::Modes(bell, 1.2), 1.0f);
    return wash;
}

Signal Brush(engine::Random& random, double seconds) {
    Signal hiss = engine::synth::PinkNoise(seconds, random);
    engine::synth::Biquad::BandPass(hiss.sampleRate, 3500.0f, 0.8f).Apply(hiss);
    engine::synth::ApplyEnvelope(
        hiss,
        engine::synth::Adsr{
            .attack = 0.35 * seconds, .decay = 0.0, .sustain = 1.0f, .release = 0.6 * seconds},
        0.4 * seconds);
    return hiss;
}

Signal Kick() {
    Signal kick = engine::synth::Tone({.startHz = 85.0f, .endHz = 48.0f, .seconds = 0.3});
    engine::synth::ApplyEnvelope(kick, engine::synth::Decay{.attack = 0.004, .timeConstant = 0.07});
    return kick;
}

}  // namespace content::audio
