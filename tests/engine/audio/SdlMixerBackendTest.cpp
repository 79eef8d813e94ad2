// The real mixer on SDL's dummy driver, which consumes sound at the device's pace with no
// hardware; and a driver that does not exist, which must leave the game running silent.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/synth/Render.h"
#include "engine/audio/synth/Tone.h"
#include "tests/engine/audio/AudioTestScene.h"
#include "tests/support/LogCapture.h"

namespace {

using audiotest::Clip;

engine::AudioClipRef Beep(double seconds) {
    return engine::synth::RenderClip(
        engine::synth::Tone({.startHz = 880.0f, .seconds = seconds, .amplitude = 0.5f}), "beep");
}

// Sounds end on the device's clock; this only bounds how long a broken backend is waited for.
constexpr std::chrono::seconds kPatience{5};

bool EndsInTime(const engine::AudioBackend& backend, engine::VoiceId voice) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (backend.IsPlaying(voice)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        mixer = engine::SdlMixerBackend::Open(error);
        ASSERT_NE(mixer, nullptr) << error;
    }

    std::unique_ptr<engine::SdlMixerBackend> mixer;
};

// At the device's rate a clip is copied, at any other it goes through SDL's converter.
TEST_F(SdlMixerBackendTest, PlaysClipsOfEveryShapeToTheirEnd) {
    EXPECT_EQ(mixer->deviceFrequency(), engine::synth::kSampleRate);
    EXPECT_EQ(mixer->deviceChannels(), 2);
    const engine::synth::Signal beep =
        engine::synth::Tone({.startHz = 880.0f, .seconds = 0.25, .amplitude = 0.5f});
    const engine::synth::Signal low =
        engine::synth::Tone({.startHz = 220.0f, .seconds = 0.25}, engine::synth::kSampleRate / 2);
    engine::AudioClipRef clips[] = {engine::synth::RenderClip(beep, "mono"),
                                    engine::synth::RenderStereoClip(beep, beep, "stereo"),
                                    engine::synth::RenderClip(low, "half rate")};
    for (engine::AudioClipRef& clip : clips) {
        SCOPED_TRACE(clip->name());
        const engine::VoiceId voice = mixer->Start({clip, {0.5f, -0.5f}});
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(mixer->IsPlaying(voice));
        // The clip may go while it plays: the converted copy lives on with the voice, which is not cut
        // short when the backend lets go of the clips that are gone.
        clip.reset();
        mixer->Update();
        EXPECT_TRUE(mixer->IsPlaying(voice));
        EXPECT_TRUE(EndsInTime(*mixer, voice));
    }
    mixer->Update();
}

// Up to 256 at once; past that a new sound is dropped with a logged line, until one ends.
TEST_F(SdlMixerBackendTest, OverlappingSoundsGetChannelsOfTheirOwnUpToACap) {
    const engine::AudioClipRef click = Beep(1.0);
    std::vector<engine::VoiceId> voices;
    for (int i = 0; i < 256; ++i) voices.push_back(mixer->Start({click, {0.01f, 0.0f}, false, true}));
    EXPECT_EQ(mixer->mixerChannels(), 256);
    for (const engine::VoiceId voice : voices) EXPECT_TRUE(mixer->IsPlaying(voice)) << voice;

    support::LogCapture log;
    EXPECT_EQ(mixer->Start({click, {0.01f, 0.0f}, false, true}), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'beep' dropped"));

    mixer->Stop(voices.front());
    EXPECT_FALSE(mixer->IsPlaying(voices.front()));
    const engine::VoiceId next = mixer->Start({click, {0.01f, 0.0f}, false, true});
    EXPECT_NE(next, 0u);
    EXPECT_TRUE(mixer->IsPlaying(next));
    EXPECT_TRUE(mixer->IsPlaying(voices.back()));
}

// What the device is handed, after every channel and stream is mixed: the mean of each speaker
// over the last block.
struct DeviceOutput {
    std::mutex lock;
    float left = 0.0f;
    float right = 0.0f;

    static void SDLCALL Take(void* self, Uint8* stream, int bytes) {
        auto& output = *static_cast<DeviceOutput*>(self);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        const std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(Sint16));
        double sums[2] = {0.0, 0.0};
        for (std::size_t frame = 0; frame < frames; ++frame) {
            sums[0] += samples[2 * frame];
            sums[1] += samples[2 * frame + 1];
        }
        const std::lock_guard guard(output.lock);
        output.left = static_cast<float>(sums[0] / static_cast<double>(frames));
        output.right = static_cast<float>(sums[1] / static_cast<double>(frames));
    }

    // Both speakers, once a block the device took satisfies `done` (or patience runs out).
    template <typename Done>
    std::pair<float, float> Until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            {
                const std::lock_guard guard(lock);
                if (done(left, right) || std::chrono::steady_clock::now() > deadline) return {left, right};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

// A track is streamed from the clip as the device asks for it (the clip's level is 0.25 of full
// scale), at its voice's volume and balance, until stopped.
TEST_F(SdlMixerBackendTest, ALongLoopingTrackStreamsAtItsMixUntilStopped) {
    DeviceOutput output;
    Mix_SetPostMix(DeviceOutput::Take, &output);
    const engine::AudioClipRef track = Clip("track", 200.0, 44100);
    const engine::VoiceId voice = mixer->Start({track, {0.8f, -0.5f}, true, false});
    ASSERT_NE(voice, 0u);
    const auto [left, right] = output.Until([](float l, float) { return l != 0.0f; });
    EXPECT_NEAR(left, 0.25f * 0.8f * 32767.0f, 2.0f);
    EXPECT_NEAR(right, 0.25f * 0.4f * 32767.0f, 2.0f);
    mixer->SetMix(voice, {0.0f, 0.0f});
    EXPECT_EQ(output.Until([](float l, float r) { return l == 0.0f && r == 0.0f; }),
              std::make_pair(0.0f, 0.0f));
    mixer->Update();
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    Mix_SetPostMix(nullptr, nullptr);
}

// A loaded scene with one source on it, as the game's effects channel is.
engine::AudioSource& EffectsSource(support::HeadlessLoop& loop) {
    loop.engine.scenes.Register("room", [](engine::Scene& scene) {
        scene.CreateObject("Effects").AddComponent<engine::AudioSource>();
    });
    loop.engine.scenes.LoadScene("room");
    return *engine::Find("Effects").GetComponent<engine::AudioSource>();
}

// The game's path: the device opened for a windowed run, a source on it, the flag clearing as the
// device finishes the sound.
TEST(AudioDeviceTest, SourcesPlayThroughTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::HeadlessLoop loop;
    engine::AudioBackend& backend = loop.engine.audio.UseBackend(engine::OpenAudioDevice(loop.engine.clock));
    ASSERT_NE(dynamic_cast<engine::SdlMixerBackend*>(&backend), nullptr);
    engine::AudioSource& effects = EffectsSource(loop);
    effects.PlayOneShot(Beep(0.05));
    EXPECT_TRUE(effects.isPlaying());
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (effects.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        loop.RunFrames(1);
    }
    EXPECT_FALSE(effects.isPlaying());
}

TEST(AudioDeviceTest, WithoutADeviceTheGameGoesOnSilent) {
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    support::LogCapture log;
    support::HeadlessLoop loop;
    engine::AudioBackend& backend = loop.engine.audio.UseBackend(engine::OpenAudioDevice(loop.engine.clock));
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without sound"));
    ASSERT_NE(dynamic_cast<engine::NullAudioBackend*>(&backend), nullptr);

    engine::AudioSource& effects = EffectsSource(loop);
    effects.PlayOneShot(Beep(0.05));
    EXPECT_TRUE(effects.isPlaying());
    loop.RunFrames(4);
    EXPECT_FALSE(effects.isPlaying());
}

}  // namespace
