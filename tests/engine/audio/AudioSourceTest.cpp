// Sources on the null backend through the real frame loop: what is recorded, and when a sound
// stops counting as playing.
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestScene.h"
#include "tests/support/LogCapture.h"

namespace {

using audiotest::AudioRoomTest;
using audiotest::Clip;

TEST_F(AudioRoomTest, OneShotsOverlapAndPlayAddsTheSourcesOwnClip) {
    engine::AudioSource& effects = Source("Effects");
    const engine::AudioClipRef click = Clip("click", 0.2);
    const engine::AudioClipRef pocket = Clip("pocket", 0.5);
    loop.RunFrames(1);

    effects.volume = 0.5f;
    effects.PlayOneShot(click, 0.8f);
    effects.PlayOneShot(pocket);
    effects.clip = Clip("loop", 0.3);
    effects.loop = true;
    effects.Play();

    const auto& played = backend.played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, click);
    EXPECT_TRUE(played[0].oneShot);
    EXPECT_FALSE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].mix.volume, 0.4f);
    EXPECT_EQ(played[1].clip, pocket);
    EXPECT_FLOAT_EQ(played[1].mix.volume, 0.5f);
    EXPECT_FALSE(played[2].oneShot);
    EXPECT_TRUE(played[2].loop);
    for (const engine::PlayedSound& sound : played) {
        EXPECT_EQ(sound.mix.pan, 0.0f);
        EXPECT_DOUBLE_EQ(sound.startTime, loop.engine.clock.time().unscaledTime);
        EXPECT_TRUE(backend.IsPlaying(sound.voice)) << sound.clip->name();
    }

    // Past the click, within the pocket sound: the one-shots end on their own lengths.
    loop.RunFrames(18);
    EXPECT_FALSE(backend.IsPlaying(played[0].voice));
    EXPECT_TRUE(backend.IsPlaying(played[1].voice));
    EXPECT_TRUE(effects.isPlaying());
}

// The effects channel as the game drives it: every frame of a clip's length counts as playing,
// the next does not, and a paused game (time scale 0) does not hold a sound: it plays on real time.
TEST_F(AudioRoomTest, PlayingClearsOnTheFrameTheClipEnds) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::SetTimeScale(timeScale);
        engine::AudioSource& effects = Source("Effects");
        loop.RunFrames(1);
        // 0.11 s: frames 1/60 s apart end it between the 6th and the 7th frame after the start.
        effects.PlayOneShot(Clip("cue", 0.11));
        int framesPlaying = 0;
        for (int frame = 0; frame < 20; ++frame) {
            loop.RunFrames(1);
            if (effects.isPlaying()) ++framesPlaying;
        }
        EXPECT_EQ(framesPlaying, 6);
    }
}

TEST_F(AudioRoomTest, AMusicTrackPlaysItsWholeLengthAndALoopNeverEnds) {
    engine::AudioSource& music = Source("Music");
    // Three and a half minutes at a full rate, the size a real track comes in.
    music.clip = Clip("track", 210.0, 44100);
    ASSERT_NE(music.clip, nullptr);
    music.Play();
    loop.RunFrames(209 * 60);
    EXPECT_TRUE(music.isPlaying());
    loop.RunFrames(2 * 60);
    EXPECT_FALSE(music.isPlaying());

    music.loop = true;
    music.clip = Clip("bar", 0.5);
    music.Play();
    loop.RunFrames(3 * 60);
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
}

// Setting the channel's volume for one effect reaches the effects still sounding; the master level
// scales everything without stopping it.
TEST_F(AudioRoomTest, VolumeChangesReachVoicesAlreadyPlaying) {
    engine::AudioSource& effects = Source("Effects");
    effects.PlayOneShot(Clip("win", 2.0), 0.5f);
    const engine::VoiceId voice = backend.played().back().voice;

    effects.volume = 0.2f;
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(backend.CurrentMix(voice)->volume, 0.1f);

    loop.engine.audio.volume = 0.0f;
    loop.RunFrames(1);
    EXPECT_EQ(backend.CurrentMix(voice)->volume, 0.0f);
    EXPECT_TRUE(effects.isPlaying());
}

TEST_F(AudioRoomTest, PlayRestartsTheClipButLeavesOneShotsAndStopEndsAll) {
    engine::AudioSource& effects = Source("Effects");
    effects.clip = Clip("rail", 1.0);
    effects.Play();
    effects.PlayOneShot(Clip("click", 1.0));
    effects.Play();
    const auto& played = backend.played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FALSE(backend.IsPlaying(played[0].voice));
    EXPECT_TRUE(backend.IsPlaying(played[1].voice));
    EXPECT_TRUE(backend.IsPlaying(played[2].voice));

    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_FALSE(backend.IsPlaying(played[1].voice));
    EXPECT_FALSE(backend.IsPlaying(played[2].voice));
}

TEST_F(AudioRoomTest, AnInactiveSourceIsSilencedAndPlaysNothing) {
    engine::AudioSource& effects = Source("Effects");
    effects.PlayOneShot(Clip("click", 1.0));
    engine::Find("Effects").SetActive(false);
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_FALSE(backend.IsPlaying(backend.played().back().voice));

    support::LogCapture log;
    effects.PlayOneShot(Clip("click", 1.0));
    EXPECT_EQ(backend.played().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Effects'"));

    engine::Find("Effects").SetActive(true);
    effects.PlayOneShot(Clip("click", 1.0));
    EXPECT_TRUE(effects.isPlaying());
}

TEST_F(AudioRoomTest, ADestroyedSourceStopsItsSounds) {
    Source("Effects").PlayOneShot(Clip("click", 1.0));
    engine::Destroy(engine::Find("Effects"));
    loop.RunFrames(1);
    EXPECT_FALSE(backend.IsPlaying(backend.played().back().voice));
}

}  // namespace
