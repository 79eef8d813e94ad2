// Music and sound in the real game, headless: the null backend records every voice the three
// channels start. The playlist steps in every frame, so effects are told from music by being
// one-shots.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Transform.h"
#include "game/core/MainScript.h"
#include "game/persistence/SaveSystem.h"
#include "game/presentation/ResourcesTavrin.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::AudioClipRef;
using game::MainScript;
using game::SaveSystem;
using support::GameHarness;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilMainMenu());
        SaveSystem::saveData.soundEnabled = true;
        SaveSystem::saveData.musicVolVal = 0.75f;
    }

    MainScript& main() { return game.Main(); }
    game::ResourcesTavrin& resources() { return *main().resourcesComp; }
    const engine::NullAudioBackend& backend() {
        return dynamic_cast<const engine::NullAudioBackend&>(game.engine.audio.backend());
    }
    const std::vector<engine::PlayedSound>& played() { return backend().played(); }
    std::vector<engine::PlayedSound> PlayedSince(std::size_t from) {
        return {played().begin() + static_cast<long>(from), played().end()};
    }
    std::vector<engine::PlayedSound> EffectsSince(std::size_t from) {
        std::vector<engine::PlayedSound> effects;
        for (const engine::PlayedSound& sound : PlayedSince(from)) {
            if (sound.oneShot) effects.push_back(sound);
        }
        return effects;
    }
    // Frames as the game runs them once loaded, the playlist's step among them.
    void RunWithMusic(int frames) { game.RunFrames(frames); }
    // Clips of `seconds`, for playlists that come round quickly.
    static std::vector<AudioClipRef> ShortTracks(int count, double seconds) {
        std::vector<AudioClipRef> tracks;
        for (int i = 0; i < count; ++i) {
            tracks.push_back(
                engine::AudioClip::FromFloat("track" + std::to_string(i),
                                             std::vector<float>(static_cast<std::size_t>(seconds * 1000),
                                                                0.1f * static_cast<float>(i + 1)),
                                             1, 1000));
        }
        return tracks;
    }
    std::vector<AudioClipRef> MusicStarted(std::size_t from) {
        std::vector<AudioClipRef> clips;
        for (const engine::PlayedSound& sound : PlayedSince(from)) clips.push_back(sound.clip);
        return clips;
    }

    GameHarness game;
};

// Every effect, with sound on and off; the music plays either way.
TEST_F(AudioTest, EffectsSoundOnlyWithSoundOnAndMusicPlaysEitherWay) {
    struct Effect {
        const char* what;
        std::function<void(MainScript&)> play;
        std::function<std::vector<AudioClipRef>(const game::ResourcesTavrin&)> from;
        float volume;
    };
    const engine::Vec3 cushion{9.0f, 13.95f, 20.0f};
    const Effect effects[] = {
        {"an effect", [](MainScript& m) { m.PlaySoundFX(m.resourcesComp->buttonClickSound, 0.6f); },
         [](const game::ResourcesTavrin& r) { return std::vector{r.buttonClickSound}; }, 0.6f},
        {"a ball contact", [](MainScript& m) { m.PlayBallHitSound(0.45f); },
         [](const game::ResourcesTavrin& r) { return r.ballsHitSound; }, 0.45f},
        {"a cushion contact", [&](MainScript& m) { m.PlayRailHitSound(cushion, 0.7f); },
         [](const game::ResourcesTavrin& r) { return std::vector{r.railHitSoundClip}; }, 0.7f},
        {"a pocket", [](MainScript& m) { m.HolesSoundTriggerOnEnter(); },
         [](const game::ResourcesTavrin& r) { return r.ballPocketSounds; }, 1.0f},
        {"the win", [](MainScript& m) { m.PlayGameWinSoundInvoke(); },
         [](const game::ResourcesTavrin& r) { return std::vector{r.gameWinSound}; }, 1.0f},
    };
    for (bool soundEnabled : {false, true}) {
        for (const Effect& effect : effects) {
            SCOPED_TRACE(std::string(effect.what) + (soundEnabled ? ", sound on" : ", sound off"));
            SaveSystem::saveData.soundEnabled = soundEnabled;
            // Long enough for the cushion channel to be free again.
            game.RunFrames(200);
            const std::size_t before = played().size();
            effect.play(main());
            const std::vector<engine::PlayedSound> sounds = EffectsSince(before);
            if (!soundEnabled) {
                EXPECT_TRUE(sounds.empty());
                continue;
            }
            ASSERT_EQ(sounds.size(), 1u);
            const std::vector<AudioClipRef> set = effect.from(resources());
            EXPECT_NE(std::find(set.begin(), set.end(), sounds[0].clip), set.end()) << sounds[0].clip->name();
            EXPECT_TRUE(sounds[0].oneShot);
        }
    }
    // The effects channel and the cushion channel took the effects' volumes; the cushion was heard
    // from where the ball met it.
    EXPECT_FLOAT_EQ(main().thisAudioSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(main().railHitAudioComponent->volume, 0.7f);
    EXPECT_EQ(main().railHitAudioTransform->position(), cushion);

    // The playlist has been going since the menu came, and sound off leaves it going.
    SaveSystem::saveData.soundEnabled = false;
    RunWithMusic(2);
    EXPECT_TRUE(main().musicAudioSource->isPlaying());
}

// Setting a volume for one effect sets it for those still sounding on the channel.
TEST_F(AudioTest, AnEffectsVolumeIsTheChannelsForEveryEffectStillSounding) {
    main().PlaySoundFX(resources().gameWinSound, 1.0f);
    const engine::VoiceId fanfare = played().back().voice;
    game.RunFrames(1);
    main().PlaySoundFX(resources().ballsHitSound[0], 0.3f);
    EXPECT_FLOAT_EQ(main().thisAudioSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(played().back().mix.volume, 0.3f);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(backend().CurrentMix(fanfare)->volume, 0.3f);
}

// Every clip of a set comes up in the draws, and only clips of that set.
TEST_F(AudioTest, ContactsDrawEveryClipOfTheirSet) {
    const std::size_t before = played().size();
    for (int i = 0; i < 100; ++i) main().PlayBallHitSound(1.0f);
    std::set<AudioClipRef> heard;
    for (const engine::PlayedSound& sound : PlayedSince(before)) heard.insert(sound.clip);
    EXPECT_EQ(heard,
              std::set<AudioClipRef>(resources().ballsHitSound.begin(), resources().ballsHitSound.end()));
}

TEST_F(AudioTest, ACushionContactWhileTheLastThudSoundsIsSilent) {
    const double thud = resources().railHitSoundClip->length();
    const int frames = static_cast<int>(thud * GameHarness::kFramesPerSecond);
    const std::size_t before = played().size();
    main().PlayRailHitSound({9.0f, 13.95f, 0.0f}, 1.0f);
    game.RunFrames(frames - 2);
    main().PlayRailHitSound({-9.0f, 13.95f, 10.0f}, 0.5f);
    EXPECT_EQ(EffectsSince(before).size(), 1u);
    EXPECT_EQ(main().railHitAudioTransform->position(), engine::Vec3(9.0f, 13.95f, 0.0f));
    game.RunFrames(4);
    main().PlayRailHitSound({-9.0f, 13.95f, 10.0f}, 0.5f);
    EXPECT_EQ(EffectsSince(before).size(), 2u);
    EXPECT_EQ(main().railHitAudioTransform->position(), engine::Vec3(-9.0f, 13.95f, 10.0f));
}

// The real playlist starts on the first frame after loading, with the first track.
TEST_F(AudioTest, MusicStartsWithTheFirstTrackAtTheVolumeSet) {
    main().SetMusicVol(MainScript::MUSIC_VOL_MULTIPLIER_MENU);
    const std::size_t before = played().size();
    RunWithMusic(3);
    ASSERT_EQ(MusicStarted(before), std::vector<AudioClipRef>{resources().musicsArray[0]});
    EXPECT_FLOAT_EQ(PlayedSince(before)[0].mix.volume, 0.75f);
    EXPECT_FALSE(PlayedSince(before)[0].oneShot);
    EXPECT_EQ(main().curMusicTrack, 1);
}

TEST_F(AudioTest, PlaylistsPlayInOrderAndWrap) {
    struct Case {
        int tracks;
        std::vector<int> order;
    };
    const Case cases[] = {{1, {0, 0, 0}}, {3, {0, 1, 2, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tracks);
        // A track from before is let go of first.
        main().musicAudioSource->Stop();
        main().curMusicTrack = 0;
        resources().musicsArray = ShortTracks(c.tracks, 0.5);
        const std::size_t before = played().size();
        RunWithMusic(static_cast<int>(c.order.size()) * 30 + 10);
        std::vector<AudioClipRef> expected;
        for (int track : c.order)
            expected.push_back(resources().musicsArray[static_cast<std::size_t>(track)]);
        const std::vector<AudioClipRef> started = MusicStarted(before);
        ASSERT_GE(started.size(), expected.size());
        EXPECT_EQ(std::vector(started.begin(), started.begin() + static_cast<long>(expected.size())),
                  expected);
        // Each starts within a frame or two of the last one's end.
        const std::vector<engine::PlayedSound> sounds = PlayedSince(before);
        for (std::size_t i = 1; i < sounds.size(); ++i)
            EXPECT_NEAR(sounds[i].startTime - sounds[i - 1].startTime, 0.5,
                        2.0 / GameHarness::kFramesPerSecond);
    }
}

// At volume 0 the track plays on, silent, to its end and nothing follows; raised again, the next
// track starts on the next frame, not the one interrupted.
TEST_F(AudioTest, RaisingTheMusicFromZeroStartsTheNextTrackOnTheNextFrame) {
    main().musicAudioSource->Stop();
    resources().musicsArray = ShortTracks(3, 1.0);
    const std::size_t before = played().size();
    RunWithMusic(10);
    SaveSystem::saveData.musicVolVal = 0.0f;
    main().SetMusicVol(MainScript::MUSIC_VOL_MULTIPLIER_MENU);
    RunWithMusic(1);
    EXPECT_TRUE(main().musicAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(backend().CurrentMix(played().back().voice)->volume, 0.0f);
    RunWithMusic(120);
    EXPECT_FALSE(main().musicAudioSource->isPlaying());
    EXPECT_EQ(MusicStarted(before), std::vector<AudioClipRef>{resources().musicsArray[0]});

    SaveSystem::saveData.musicVolVal = 0.5f;
    main().SetMusicVol(MainScript::MUSIC_VOL_MULTIPLIER_INGAME);
    RunWithMusic(1);
    EXPECT_EQ(MusicStarted(before), (std::vector{resources().musicsArray[0], resources().musicsArray[1]}));
    EXPECT_FLOAT_EQ(played().back().mix.volume, 0.4f);
}

TEST_F(AudioTest, SetMusicVolScalesTheSavedVolume) {
    struct Case {
        float musicVolVal;
        float multiplier;
        float volume;
    };
    const Case cases[] = {{0.75f, MainScript::MUSIC_VOL_MULTIPLIER_MENU, 0.75f},
                          {0.75f, MainScript::MUSIC_VOL_MULTIPLIER_INGAME, 0.6f},
                          {1.0f, MainScript::MUSIC_VOL_MULTIPLIER_INGAME, 0.8f},
                          {0.0f, MainScript::MUSIC_VOL_MULTIPLIER_MENU, 0.0f}};
    RunWithMusic(2);
    const engine::VoiceId track = played().back().voice;
    for (const Case& c : cases) {
        SaveSystem::saveData.musicVolVal = c.musicVolVal;
        main().SetMusicVol(c.multiplier);
        EXPECT_FLOAT_EQ(main().musicAudioSource->volume, c.volume) << c.musicVolVal << " x " << c.multiplier;
        // The track already playing follows.
        game.RunFrames(1);
        EXPECT_FLOAT_EQ(backend().CurrentMix(track)->volume, c.volume)
            << c.musicVolVal << " x " << c.multiplier;
    }
}

}  // namespace
