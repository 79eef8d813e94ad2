// The synthesis toolkit measured the way an ear would judge it: levels over time, pitch by zero
// crossings, and where the energy sits in the spectrum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "engine/audio/synth/Analysis.h"
#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Modes.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/OnePole.h"
#include "engine/audio/synth/Render.h"
#include "engine/audio/synth/Room.h"
#include "engine/audio/synth/Tone.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine::synth;

TEST(SynthEnvelopeTest, AdsrAndDecayLevels) {
    const Adsr adsr{.attack = 0.1, .decay = 0.2, .sustain = 0.5f, .release = 0.4};
    struct Case {
        double t;
        double gate;
        float level;
    };
    const Case cases[] = {
        {-0.1, 1.0, 0.0f},
        {0.0, 1.0, 0.0f},
        {0.05, 1.0, 0.5f},
        {0.1, 1.0, 1.0f},
        {0.2, 1.0, 0.75f},
        {0.3, 1.0, 0.5f},
        {0.9, 1.0, 0.5f},
        {1.2, 1.0, 0.25f},
        {1.4, 1.0, 0.0f},
        {9.0, 1.0, 0.0f},
        // Let go during the attack: the release starts from the level reached.
        {0.05, 0.05, 0.5f},
        {0.25, 0.05, 0.25f},
        {0.45, 0.05, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(adsr.Level(c.t, c.gate), c.level, 1e-5f) << c.t << " " << c.gate;

    const Decay decay{.attack = 0.002, .timeConstant = 0.05};
    EXPECT_NEAR(decay.Level(0.001), 0.5f, 1e-5f);
    EXPECT_NEAR(decay.Level(0.002), 1.0f, 1e-5f);
    EXPECT_NEAR(decay.Level(0.052), std::exp(-1.0f), 1e-5f);
    EXPECT_NEAR(decay.Level(0.002 + 0.05 * std::log(1000.0)), 0.001f, 1e-6f);

    Signal held = Tone({.startHz = 441.0f, .seconds = 2.0});
    ApplyEnvelope(held, adsr, 1.0);
    EXPECT_NEAR(LastTimeAbove(held, 1e-3f), 1.4, 0.01);
}

// Pitch by zero crossings (twice the frequency), peak level, and each waveform's harmonic
// signature: the power of the 2nd and 3rd harmonics relative to the fundamental.
TEST(SynthToneTest, WaveformsHaveTheirPitchLevelAndHarmonics) {
    struct Case {
        Waveform waveform;
        double second;  // expected power ratio of the 2nd harmonic, ±25 %, or below 1e-4 when 0
        double third;
    };
    const Case cases[] = {
        {Waveform::Sine, 0.0, 0.0},
        {Waveform::Square, 0.0, 1.0 / 9.0},
        {Waveform::Saw, 1.0 / 4.0, 1.0 / 9.0},
        {Waveform::Triangle, 0.0, 1.0 / 81.0},
    };
    constexpr float kHz = 441.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.waveform));
        const Signal tone = Tone({.waveform = c.waveform, .startHz = kHz, .seconds = 1.0, .amplitude = 0.5f});
        EXPECT_NEAR(tone.duration(), 1.0, 1e-9);
        EXPECT_NEAR(ZeroCrossingRate(tone), 2.0 * kHz, 3.0);
        EXPECT_NEAR(Peak(tone), 0.5f, 0.06f);
        const Spectrum spectrum = PowerSpectrum(tone);
        const auto harmonic = [&](int n) { return spectrum.Energy(n * kHz - 40.0, n * kHz + 40.0); };
        const double fundamental = harmonic(1);
        for (const auto& [n, expected] : {std::pair{2, c.second}, std::pair{3, c.third}}) {
            const double ratio = harmonic(n) / fundamental;
            if (expected == 0.0) {
                EXPECT_LT(ratio, 1e-4) << "harmonic " << n;
            } else {
                EXPECT_NEAR(ratio, expected, 0.25 * expected) << "harmonic " << n;
            }
        }
    }
}

TEST(SynthToneTest, SweepsRiseExponentiallyOrLinearly) {
    const auto pitchAt = [](const Signal& tone, double from, double to) {
        Signal window{tone.sampleRate,
                      {tone.samples.begin() + static_cast<long>(SampleCount(from, tone.sampleRate)),
                       tone.samples.begin() + static_cast<long>(SampleCount(to, tone.sampleRate))}};
        return ZeroCrossingRate(window) / 2.0;
    };
    const ToneSettings rise{.startHz = 200.0f, .endHz = 800.0f, .seconds = 1.0};
    const Signal exponential = Tone(rise);
    ToneSettings linearRise = rise;
    linearRise.sweep = Sweep::Linear;
    const Signal linear = Tone(linearRise);
    EXPECT_NEAR(pitchAt(exponential, 0.0, 0.05), 207.0, 15.0);
    EXPECT_NEAR(pitchAt(exponential, 0.45, 0.55), 400.0, 15.0);
    EXPECT_NEAR(pitchAt(linear, 0.45, 0.55), 500.0, 15.0);
    EXPECT_NEAR(pitchAt(exponential, 0.95, 1.0), 773.0, 25.0);
}

// Each filter on the same white noise, compared with it band by band: what it must keep
// (ratio above) or take away (ratio below).
TEST(SynthFilterTest, FiltersShapeTheSpectrum) {
    struct Case {
        const char* what;
        std::function<void(Signal&)> filter;
        double lowHz, highHz;
        double minRatio, maxRatio;
    };
    const Case cases[] = {
        {"one-pole low-pass 500 Hz keeps the lows", [](Signal& s) { OnePoleLowPass(s, 500.0f); }, 20, 200,
         0.8, 1.1},
        {"one-pole low-pass 500 Hz cuts the highs", [](Signal& s) { OnePoleLowPass(s, 500.0f); }, 8000, 20000,
         0, 0.003},
        {"one-pole high-pass 2 kHz cuts the lows", [](Signal& s) { OnePoleHighPass(s, 2000.0f); }, 20, 200, 0,
         0.01},
        {"one-pole high-pass 2 kHz keeps the highs", [](Signal& s) { OnePoleHighPass(s, 2000.0f); }, 8000,
         20000, 0.8, 1.1},
        {"two-pole low-pass falls twice as steeply",
         [](Signal& s) { Biquad::LowPass(s.sampleRate, 500.0f).Apply(s); }, 5000, 20000, 0, 1e-4},
        {"two-pole high-pass", [](Signal& s) { Biquad::HighPass(s.sampleRate, 2000.0f).Apply(s); }, 20, 200,
         0, 1e-4},
        {"band-pass keeps its centre",
         [](Signal& s) { Biquad::BandPass(s.sampleRate, 1000.0f, 2.0f).Apply(s); }, 950, 1050, 0.9, 1.1},
        {"band-pass cuts below", [](Signal& s) { Biquad::BandPass(s.sampleRate, 1000.0f, 2.0f).Apply(s); },
         20, 100, 0, 0.01},
        {"band-pass cuts above", [](Signal& s) { Biquad::BandPass(s.sampleRate, 1000.0f, 2.0f).Apply(s); },
         10000, 20000, 0, 0.01},
        {"a resonant low-pass rings at its cutoff",
         [](Signal& s) { Biquad::LowPass(s.sampleRate, 1000.0f, 8.0f).Apply(s); }, 950, 1050, 20, 80},
    };
    engine::Random random(11);
    const Signal white = WhiteNoise(1.5, random);
    const Spectrum before = PowerSpectrum(white);
    for (const Case& c : cases) {
        Signal filtered = white;
        c.filter(filtered);
        const double ratio =
            PowerSpectrum(filtered).Energy(c.lowHz, c.highHz) / before.Energy(c.lowHz, c.highHz);
        EXPECT_GE(ratio, c.minRatio) << c.what;
        EXPECT_LE(ratio, c.maxRatio) << c.what;
    }
    Signal dull = white;
    OnePoleLowPass(dull, 1000.0f);
    EXPECT_LT(ZeroCrossingRate(dull), 0.5 * ZeroCrossingRate(white));
}

TEST(SynthNoiseTest, TheSameSeedMakesTheSameNoiseAndPinkTiltsDown) {
    engine::Random first(5);
    engine::Random again(5);
    engine::Random other(6);
    EXPECT_EQ(PinkNoise(0.2, first).samples, PinkNoise(0.2, again).samples);
    EXPECT_NE(PinkNoise(0.2, first).samples, PinkNoise(0.2, other).samples);

    engine::Random random(9);
    const Signal white = WhiteNoise(1.5, random);
    const Signal pink = PinkNoise(1.5, random);
    EXPECT_LE(Peak(white), 1.0f);
    EXPECT_FLOAT_EQ(Peak(pink), 1.0f);
    // White noise has equal power per hertz, pink equal power per octave.
    const auto octaveRatio = [](const Signal& s) {
        const Spectrum spectrum = PowerSpectrum(s);
        return spectrum.Energy(200.0, 400.0) / spectrum.Energy(6400.0, 12800.0);
    };
    EXPECT_NEAR(octaveRatio(white), 1.0 / 32.0, 0.01);
    EXPECT_NEAR(octaveRatio(pink), 1.0, 0.35);
}

TEST(SynthMixTest, LayersAtOffsetsNormalisesAndRenders) {
    Signal bed = Tone({.startHz = 100.0f, .seconds = 0.5, .amplitude = 0.5f});
    const Signal hit = Tone({.startHz = 1000.0f, .seconds = 0.5, .amplitude = 0.5f});
    MixInto(bed, hit, 0.5f, 0.25);
    EXPECT_NEAR(bed.duration(), 0.75, 1e-9);
    EXPECT_NEAR(Peak(bed), 0.75f, 0.01f);
    Normalise(bed, 0.9f);
    EXPECT_FLOAT_EQ(Peak(bed), 0.9f);
    Signal quiet = Silence(0.1);
    Normalise(quiet);
    EXPECT_EQ(Peak(quiet), 0.0f);

    support::LogCapture log;
    Signal other{22050, {0.1f, 0.2f}};
    const Signal before = other;
    MixInto(other, hit);
    EXPECT_EQ(other.samples, before.samples);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "44100 Hz signal into a 22050 Hz"));

    const engine::AudioClipRef mono = RenderClip(bed, "bed");
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_NEAR(mono->length(), 0.75, 1e-9);
    const engine::AudioClipRef stereo = RenderStereoClip(bed, hit, "wide");
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->frameCount(), bed.samples.size());
    // Within the half step of 16 bits the clip rounds to.
    EXPECT_NEAR(stereo->sample(1), hit.samples[0], 0.5f / engine::AudioClip::kPcmScale);
    EXPECT_EQ(stereo->pcm().back(), 0);
    EXPECT_EQ(RenderStereoClip(bed, other, "odd"), nullptr);
    EXPECT_EQ(RenderClip(Signal{}, "empty"), nullptr);
}

// The level of a signal around `t`: the peak over one cycle of `hz`.
float LevelAt(const Signal& signal, double t, float hz) {
    const std::size_t from = SampleCount(t, signal.sampleRate);
    const std::size_t to =
        std::min(signal.samples.size(), from + SampleCount(1.0 / hz, signal.sampleRate) + 1);
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(signal.samples[i]));
    return peak;
}

// A mode keeps its pitch and falls by 1/e per time constant all the way down; the damper then
// speeds the fall up; a mode above half the rate is left out; and a mode added into a mix at an
// offset is the same sound, moved and scaled.
TEST(SynthModesTest, PartialsRingAtTheirPitchAndDieAtTheirRate) {
    const Mode mode{.hz = 441.0f, .amplitude = 0.8f, .timeConstant = 0.5};
    const Signal ringing = Modes(std::span(&mode, 1), 3.0);
    EXPECT_EQ(ringing.samples.front(), 0.0f);
    EXPECT_NEAR(ZeroCrossingRate(
                    Signal{ringing.sampleRate, {ringing.samples.begin(), ringing.samples.begin() + 22050}}),
                2.0 * 441.0, 3.0);
    for (double t : {0.0, 0.5, 1.0, 2.0, 2.9}) {
        EXPECT_NEAR(LevelAt(ringing, t, 441.0f), 0.8f * std::exp(-t / 0.5),
                    0.002f + 0.002f * std::exp(-t / 0.5))
            << t;
    }

    const Signal damped = Modes(std::span(&mode, 1), 3.0, {.at = 1.0, .timeConstant = 0.05});
    // Until the damper comes down, the same sound.
    for (std::size_t i = 0; i < 44100; ++i) ASSERT_NEAR(damped.samples[i], ringing.samples[i], 1e-5f) << i;
    EXPECT_NEAR(LastTimeAbove(damped, 1e-3f),
                1.0 + std::log(0.8 * std::exp(-2.0) / 1e-3) / (1 / 0.5 + 1 / 0.05), 0.01);

    const Mode aliased{.hz = 30000.0f};
    EXPECT_EQ(Peak(Modes(std::span(&aliased, 1), 0.1)), 0.0f);

    Signal mix = Silence(0.5);
    AddModes(mix, 1.0, 0.5f, std::span(&mode, 1), 0.5);
    EXPECT_NEAR(mix.duration(), 1.5, 1e-9);
    const std::size_t offset = SampleCount(1.0, mix.sampleRate);
    EXPECT_EQ(Peak(Signal{mix.sampleRate, {mix.samples.begin(), mix.samples.begin() + offset}}), 0.0f);
    for (std::size_t i = 0; i < 22050; i += 997)
        EXPECT_NEAR(mix.samples[offset + i], 0.5f * ringing.samples[i], 1e-4f);
}

// The room leaves the sound itself alone until its first echo, then rings on into its tail, the
// longer for more feedback; closing a loop folds that tail onto the start; edges fade to nothing.
TEST(SynthRoomTest, RoomTailsFoldIntoLoopsAndEdgesFade) {
    const auto clickInto = [](double seconds) {
        Signal click = Silence(seconds);
        click.samples[0] = 1.0f;
        return click;
    };
    const auto ring = [&](float feedback) {
        Signal room = clickInto(0.1);
        ApplyRoom(room, {.feedback = feedback, .damping = 0.3f, .wet = 1.0f, .tailSeconds = 3.0});
        EXPECT_NEAR(room.duration(), 3.1, 1e-9);
        EXPECT_EQ(room.samples[0], 1.0f);
        EXPECT_EQ(Peak(Signal{room.sampleRate, {room.samples.begin() + 1, room.samples.begin() + 1000}}),
                  0.0f);
        return LastTimeAbove(room, 1e-4f);
    };
    const double small = ring(0.7f);
    const double large = ring(0.9f);
    EXPECT_GT(small, 0.2);
    EXPECT_GT(large, 2.0 * small);

    Signal loop = clickInto(1.5);
    loop.samples[SampleCount(1.2, loop.sampleRate)] = 0.5f;
    WrapLoop(loop, 1.0);
    EXPECT_NEAR(loop.duration(), 1.0, 1e-9);
    EXPECT_EQ(loop.samples[0], 1.0f);
    EXPECT_EQ(loop.samples[SampleCount(0.2, loop.sampleRate)], 0.5f);
    Signal padded = clickInto(0.5);
    WrapLoop(padded, 1.0);
    EXPECT_NEAR(padded.duration(), 1.0, 1e-9);

    Signal held = Tone({.waveform = Waveform::Square, .startHz = 100.0f, .seconds = 1.0});
    FadeEdges(held, 0.01);
    EXPECT_EQ(held.samples.front(), 0.0f);
    EXPECT_LT(std::abs(held.samples.back()), 0.01f);
    EXPECT_NEAR(LevelAt(held, 0.5, 100.0f), 1.0f, 0.1f);
}

// Sketches of the sounds a snooker table makes, to show the toolkit reaches them: the real
// recipes are the game's content. Each is judged on how long it rings (to -40 dB) and how bright
// it is (spectral centroid).
Signal BallClick(engine::Random& random) {
    Signal click = Tone({.startHz = 3800.0f, .endHz = 3000.0f, .seconds = 0.08});
    MixInto(click, Tone({.startHz = 6100.0f, .seconds = 0.08}), 0.5f);
    Signal tick = WhiteNoise(0.08, random);
    OnePoleHighPass(tick, 2000.0f);
    MixInto(click, tick, 0.6f);
    ApplyEnvelope(click, Decay{.attack = 0.0005, .timeConstant = 0.008});
    Normalise(click, 0.9f);
    return click;
}

Signal CushionThud(engine::Random& random) {
    Signal thud = PinkNoise(0.3, random);
    Biquad::LowPass(thud.sampleRate, 250.0f, 1.2f).Apply(thud);
    MixInto(thud, Tone({.startHz = 120.0f, .endHz = 70.0f, .seconds = 0.3}), 0.6f);
    ApplyEnvelope(thud, Decay{.attack = 0.004, .timeConstant = 0.04});
    Normalise(thud, 0.8f);
    return thud;
}

Signal PocketDrop(engine::Random& random) {
    // A rattle of knocks in the jaws, closer and softer each time, then the drop into the net.
    Signal drop = Silence(0.6);
    double at = 0.0;
    float gain = 1.0f;
    for (double gap : {0.06, 0.045, 0.035}) {
        Signal knock = WhiteNoise(0.03, random);
        Biquad::BandPass(knock.sampleRate, 1800.0f, 3.0f).Apply(knock);
        ApplyEnvelope(knock, Decay{.attack = 0.0005, .timeConstant = 0.005});
        MixInto(drop, knock, gain, at);
        at += gap;
        gain *= 0.7f;
    }
    Signal thump = Tone({.startHz = 90.0f, .endHz = 55.0f, .seconds = 0.35});
    ApplyEnvelope(thump, Decay{.attack = 0.01, .timeConstant = 0.06});
    MixInto(drop, thump, 2.0f, at + 0.02);
    Normalise(drop, 0.9f);
    return drop;
}

Signal UiTick(engine::Random&) {
    Signal tick = Tone({.waveform = Waveform::Triangle, .startHz = 2200.0f, .seconds = 0.03});
    ApplyEnvelope(tick, Decay{.attack = 0.0005, .timeConstant = 0.004});
    Normalise(tick, 0.5f);
    return tick;
}

TEST(SynthExamplesTest, SnookerSoundsHaveTheirLengthAndBrightness) {
    struct Case {
        const char* what;
        Signal (*make)(engine::Random&);
        float peak;
        double maxRing;
        double minCentroid, maxCentroid;
    };
    const Case cases[] = {
        {"ball click: short and bright", BallClick, 0.9f, 0.05, 2500, 8000},
        {"cushion thud: low and soft", CushionThud, 0.8f, 0.25, 40, 300},
        {"pocket drop: rattle then thud", PocketDrop, 0.9f, 0.55, 40, 400},
        {"UI tick: shortest", UiTick, 0.5f, 0.03, 1500, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Random random(3);
        const Signal sound = c.make(random);
        EXPECT_FLOAT_EQ(Peak(sound), c.peak);
        EXPECT_LE(LastTimeAbove(sound, 0.01f * c.peak), c.maxRing);
        const double centroid = PowerSpectrum(sound).Centroid();
        EXPECT_GE(centroid, c.minCentroid);
        EXPECT_LE(centroid, c.maxCentroid);
        engine::Random again(3);
        EXPECT_EQ(c.make(again).samples, sound.samples);
        EXPECT_NE(RenderClip(sound, c.what), nullptr);
    }
    // The drop's rattle comes first and is brighter than the thud that ends it.
    engine::Random random(3);
    const Signal drop = PocketDrop(random);
    const auto centroidOf = [&](double from, double to) {
        return PowerSpectrum(
                   Signal{drop.sampleRate,
                          {drop.samples.begin() + static_cast<long>(SampleCount(from, drop.sampleRate)),
                           drop.samples.begin() + static_cast<long>(SampleCount(to, drop.sampleRate))}})
            .Centroid();
    };
    EXPECT_GT(centroidOf(0.0, 0.1), 4.0 * centroidOf(0.2, 0.5));
}

}  // namespace
