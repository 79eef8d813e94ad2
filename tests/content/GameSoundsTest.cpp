// The game's clips as a listener would judge them, by measurement: every clip sounds and none
// clips; the effects are as short as the contacts they follow and sit where their materials put
// them in the spectrum; variants differ; the music loops hold their level to the end and run on
// into their start without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/audio/GameSounds.h"
#include "engine/audio/synth/Analysis.h"
#include "engine/audio/synth/Signal.h"
#include "game/presentation/ResourcesTavrin.h"

namespace {

using engine::AudioClipRef;
using engine::synth::Signal;

const game::ResourcesTavrin& Sounds() {
    static game::ResourcesTavrin sounds;
    if (sounds.musicsArray.empty()) content::audio::MakeGameSounds(sounds);
    return sounds;
}

Signal SignalOf(const AudioClipRef& clip) {
    Signal signal{clip->frequency(), std::vector<float>(clip->pcm().size())};
    for (std::size_t i = 0; i < signal.samples.size(); ++i) signal.samples[i] = clip->sample(i);
    return signal;
}

Signal Window(const Signal& signal, double from, double to) {
    const auto at = [&](double t) {
        return signal.samples.begin() +
               static_cast<long>(
                   std::min(engine::synth::SampleCount(t, signal.sampleRate), signal.samples.size()));
    };
    return {signal.sampleRate, {at(from), at(to)}};
}

double Centroid(const Signal& signal) { return engine::synth::PowerSpectrum(signal).Centroid(); }

TEST(GameSoundsTest, EffectsSoundWithoutClippingEndInTimeAndSitWhereTheirMaterialsPutThem) {
    const game::ResourcesTavrin& sounds = Sounds();
    struct Case {
        const char* what;
        std::vector<AudioClipRef> clips;
        // Seconds until it has fallen 60 dB below its peak: the sound is over.
        double maxRing;
        double minCentroid, maxCentroid;
    };
    const Case cases[] = {
        {"cue tip on the ball: a short woody knock", sounds.cueballHitSounds, 0.15, 400, 1500},
        {"ball on ball: a bright click", sounds.ballsHitSound, 0.1, 2000, 6000},
        {"ball into a pocket: thump and rattle", sounds.ballPocketSounds, 0.4, 150, 800},
        {"cushion: a dull low thud", {sounds.railHitSoundClip}, 0.3, 80, 400},
        {"button: a soft tick", {sounds.buttonClickSound}, 0.03, 1000, 4000},
        {"win: a short fanfare", {sounds.gameWinSound}, 3.0, 300, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.clips.empty());
        for (const AudioClipRef& clip : c.clips) {
            ASSERT_NE(clip, nullptr);
            SCOPED_TRACE(clip->name());
            EXPECT_EQ(clip->channels(), 1);
            EXPECT_EQ(clip->frequency(), engine::synth::kSampleRate);
            const Signal sound = SignalOf(clip);
            const float peak = engine::synth::Peak(sound);
            EXPECT_GE(peak, 0.3f);
            EXPECT_LE(peak, 0.95f);
            EXPECT_LE(engine::synth::LastTimeAbove(sound, 0.001f * peak), c.maxRing);
            // The clip's own length is what the cushion channel stays busy for.
            EXPECT_LE(clip->length(), c.maxRing + 0.05);
            const double centroid = Centroid(sound);
            EXPECT_GE(centroid, c.minCentroid);
            EXPECT_LE(centroid, c.maxCentroid);
        }
        for (std::size_t i = 1; i < c.clips.size(); ++i)
            EXPECT_NE(c.clips[i]->pcm(), c.clips[0]->pcm()) << "variant " << i;
    }
    // Hard resin against resin is brighter than leather against it, and both than the rubber.
    EXPECT_GT(Centroid(SignalOf(sounds.ballsHitSound[0])),
              2.0 * Centroid(SignalOf(sounds.cueballHitSounds[0])));
    EXPECT_GT(Centroid(SignalOf(sounds.cueballHitSounds[0])),
              2.0 * Centroid(SignalOf(sounds.railHitSoundClip)));
    // A pocket's thump comes first; the ball rattling in the net after it is brighter.
    for (const AudioClipRef& drop : sounds.ballPocketSounds) {
        const Signal sound = SignalOf(drop);
        EXPECT_GT(Centroid(Window(sound, 0.1, 0.3)), 2.0 * Centroid(Window(sound, 0.0, 0.09)))
            << drop->name();
    }
}

TEST(GameSoundsTest, MusicLoopsKeepTheirLevelAndRunOnIntoTheirStart) {
    const std::vector<AudioClipRef>& tracks = Sounds().musicsArray;
    ASSERT_GE(tracks.size(), 2u);
    ASSERT_LE(tracks.size(), 3u);
    for (const AudioClipRef& track : tracks) {
        ASSERT_NE(track, nullptr);
        SCOPED_TRACE(track->name());
        EXPECT_GE(track->length(), 20.0);
        EXPECT_LE(track->length(), 40.0);
        const Signal music = SignalOf(track);
        const float peak = engine::synth::Peak(music);
        EXPECT_GE(peak, 0.3f);
        EXPECT_LE(peak, 0.95f);
        // It starts and stops at silence, so the playlist's step from one track to the next does not
        // click.
        EXPECT_LT(std::abs(music.samples.front()), 1e-3f);
        EXPECT_LT(std::abs(music.samples.back()), 1e-3f);
        // No second without music in it: no gap, no fade-out before the end.
        const double length = music.duration();
        for (double t = 0.0; t + 1.0 <= length; t += 1.0)
            EXPECT_GE(engine::synth::Rms(Window(music, t, t + 1.0)), 0.2f * engine::synth::Rms(music)) << t;
        // Across the wrap, past the edges' brief easing: the end's level goes on at the start, and what
        // rings past the end (notes, the room) is heard there, so the start is not a dry entry.
        const float end = engine::synth::Rms(Window(music, length - 0.3, length - 0.02));
        const float start = engine::synth::Rms(Window(music, 0.02, 0.3));
        EXPECT_GT(start, 0.5f * end);
        EXPECT_LT(start, 2.0f * end);
        EXPECT_GT(engine::synth::Rms(Window(music, 0.011, 0.015)), 0.05f * end);
        // Music, not a test tone: most of its energy in the range of the bass, the piano and the
        // vibraphone, with some air above.
        const engine::synth::Spectrum spectrum = engine::synth::PowerSpectrum(Window(music, 2.0, length));
        const double total = spectrum.Energy(0.0, 30000.0);
        EXPECT_GT(spectrum.Energy(40.0, 2000.0) / total, 0.8);
        EXPECT_GT(spectrum.Energy(2000.0, 16000.0) / total, 0.001);
    }
    EXPECT_NE(tracks[0]->pcm(), tracks[1]->pcm());
}

}  // namespace
