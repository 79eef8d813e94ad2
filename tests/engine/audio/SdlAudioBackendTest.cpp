// The real device on SDL's disk driver, which takes sound at a device's pace and writes every block
// it is handed to a file, so that a test reads exactly what the mixing made; SDL's dummy driver on
// the game's own path; and a driver that does not exist, which must leave the game running silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/synth/Render.h"
#include "engine/audio/synth/Tone.h"
#include "tests/engine/audio/AudioTestScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using audiotest::Clip;

engine::AudioClipRef Beep(double seconds) {
    return engine::synth::RenderClip(
        engine::synth::Tone({.startHz = 880.0f, .seconds = seconds, .amplitude = 0.5f}), "beep");
}

// Sounds end on the device's clock; this only bounds how long a broken backend is waited for.
constexpr std::chrono::seconds kPatience{5};
constexpr int kRate = 44100;
// The device's block, in stereo frames of two 16-bit samples.
constexpr std::size_t kBlockFrames = 1024;

template <typename Done>
bool Within(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool EndsInTime(const engine::AudioBackend& backend, engine::VoiceId voice) {
    return Within([&] { return !backend.IsPlaying(voice); });
}

// A constant level on each side, so that every frame of it on the device can be checked.
engine::AudioClipRef Stereo(const std::string& name, double seconds, float left, float right) {
    std::vector<float> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * kRate); ++frame)
        samples.insert(samples.end(), {left, right});
    return engine::AudioClip::FromFloat(name, std::move(samples), 2, kRate);
}

// The sound in what the device was handed: from its first frame with sound on either speaker to its
// last, how many of those are silent, and the middle level of each speaker over them.
struct Heard {
    std::size_t frames = 0;
    std::size_t silentFrames = 0;
    int left = 0;
    int right = 0;
};

int Median(std::vector<int> levels) {
    if (levels.empty()) return 0;
    std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2),
                     levels.end());
    return levels[levels.size() / 2];
}

Heard Listen(const std::vector<std::int16_t>& samples) {
    const std::size_t frames = samples.size() / 2;
    const auto sounds = [&](std::size_t frame) {
        return samples[2 * frame] != 0 || samples[2 * frame + 1] != 0;
    };
    std::size_t first = 0;
    while (first < frames && !sounds(first)) ++first;
    std::size_t end = frames;
    while (end > first && !sounds(end - 1)) --end;
    Heard heard{end - first};
    std::vector<int> left;
    std::vector<int> right;
    for (std::size_t frame = first; frame < end; ++frame) {
        if (!sounds(frame)) ++heard.silentFrames;
        left.push_back(samples[2 * frame]);
        right.push_back(samples[2 * frame + 1]);
    }
    heard.left = Median(std::move(left));
    heard.right = Median(std::move(right));
    return heard;
}

// The device on SDL's disk driver at about four times a device's pace (a block of 23 ms taken every
// 5 ms), writing to a file of its own.
class DiskDevice {
public:
    DiskDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);
        backend = engine::SdlAudioBackend::Open(error);
    }
    ~DiskDevice() {
        backend.reset();
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    DiskDevice(const DiskDevice&) = delete;
    DiskDevice& operator=(const DiskDevice&) = delete;

    // Until `blocks` more have been written; the file is written through a buffer, so a block or
    // two may still be on the way.
    bool WaitForBlocks(std::size_t blocks) const {
        const std::uintmax_t until = Written() + blocks * kBlockFrames * 2 * sizeof(std::int16_t);
        return Within([&] { return Written() >= until; });
    }

    // Closes the device and reads every sample it was handed, left and right in turn.
    std::vector<std::int16_t> Output() {
        backend.reset();
        std::vector<std::int16_t> samples(static_cast<std::size_t>(Written()) / sizeof(std::int16_t));
        std::ifstream(file_, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
        return samples;
    }

    std::string error;
    std::unique_ptr<engine::SdlAudioBackend> backend;

private:
    std::uintmax_t Written() const {
        return std::filesystem::exists(file_) ? std::filesystem::file_size(file_) : 0;
    }

    support::TempDir dir_;
    std::filesystem::path file_ = dir_ / "device.raw";
};

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(disk.backend, nullptr) << disk.error; }

    engine::SdlAudioBackend& device() { return *disk.backend; }

    DiskDevice disk;
};

// Whatever the shape or rate of a clip, it plays to its end, and not beyond.
TEST_F(SdlAudioBackendTest, PlaysClipsOfEveryShapeToTheirEnd) {
    EXPECT_EQ(device().deviceFrequency(), engine::synth::kSampleRate);
    EXPECT_EQ(device().deviceChannels(), 2);
    const engine::synth::Signal beep =
        engine::synth::Tone({.startHz = 880.0f, .seconds = 0.25, .amplitude = 0.5f});
    const engine::synth::Signal low =
        engine::synth::Tone({.startHz = 220.0f, .seconds = 0.25}, engine::synth::kSampleRate / 2);
    engine::AudioClipRef clips[] = {engine::synth::RenderClip(beep, "mono"),
                                    engine::synth::RenderStereoClip(beep, beep, "stereo"),
                                    engine::synth::RenderClip(low, "half rate")};
    for (engine::AudioClipRef& clip : clips) {
        SCOPED_TRACE(clip->name());
        const engine::VoiceId voice = device().Start({clip, {0.5f, -0.5f}});
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(device().IsPlaying(voice));
        // The clip may go while it plays: the voice holds it (or its copy at the device's rate), and
        // is not cut short when the backend lets go of the clips that are gone.
        clip.reset();
        device().Update();
        EXPECT_TRUE(device().IsPlaying(voice));
        EXPECT_TRUE(EndsInTime(device(), voice));
    }
    device().Update();
}

// Each case starts its voices together on a fresh device and reads back all it was handed. Levels
// are of 16-bit full scale; the clips last 0.2 s (8820 frames at the device's rate).
TEST(SdlAudioDeviceOutputTest, TheDeviceIsHandedEachVoiceAtItsMixAddedUpAndClipped) {
    struct Voice {
        engine::AudioClipRef clip;
        engine::VoiceMix mix;
    };
    struct Case {
        const char* what;
        std::vector<Voice> voices;
        int left;
        int right;
        // Frames of sound and how far from it they may be.
        std::size_t frames = 8820;
        std::size_t slack = 0;
        int levelSlack = 1;
    };
    const engine::AudioClipRef quarter = Clip("quarter", 0.2, kRate);
    const engine::AudioClipRef loud = Stereo("loud", 0.2, 0.75f, 0.75f);
    // Two voices started one after the other may fall into blocks next to each other.
    const std::size_t apart = 2 * kBlockFrames;
    const Case cases[] = {
        {"a mono clip at its volume and balance", {{quarter, {0.8f, -0.5f}}}, 6553, 3276},
        {"a stereo clip panned full right", {{Stereo("sides", 0.2, 0.25f, 0.5f), {1.0f, 1.0f}}}, 0, 16384},
        {"two voices add up", {{quarter, {}}, {quarter, {}}}, 16384, 16384, 8820, apart},
        {"voices past full scale clip there", {{loud, {}}, {loud, {}}}, 32767, 32767, 8820, apart},
        // SDL's resampler rings a little at the clip's edges.
        {"a clip at half the device's rate", {{Clip("half", 0.2, kRate / 2), {}}}, 8192, 8192, 8820, 64, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiskDevice disk;
        ASSERT_NE(disk.backend, nullptr) << disk.error;
        std::vector<engine::VoiceId> voices;
        for (const Voice& voice : c.voices) voices.push_back(disk.backend->Start({voice.clip, voice.mix}));
        for (const engine::VoiceId voice : voices) {
            ASSERT_NE(voice, 0u);
            EXPECT_TRUE(EndsInTime(*disk.backend, voice));
        }
        const Heard heard = Listen(disk.Output());
        EXPECT_NEAR(static_cast<double>(heard.frames), static_cast<double>(c.frames),
                    static_cast<double>(c.slack));
        EXPECT_NEAR(heard.left, c.left, c.levelSlack);
        EXPECT_NEAR(heard.right, c.right, c.levelSlack);
    }
}

// Up to 256 at once; past that a new sound is dropped with a logged line, until one ends or is
// stopped.
TEST_F(SdlAudioBackendTest, OverlappingSoundsPlayTogetherUpToACap) {
    const engine::AudioClipRef hum = Beep(1.0);
    const engine::AudioClipRef click = Beep(0.02);
    const engine::VoiceId shortOne = device().Start({click, {0.01f, 0.0f}, false, true});
    std::vector<engine::VoiceId> voices;
    for (int i = 1; i < 256; ++i) voices.push_back(device().Start({hum, {0.01f, 0.0f}, true, false}));
    for (const engine::VoiceId voice : voices) EXPECT_TRUE(device().IsPlaying(voice)) << voice;

    support::LogCapture log;
    EXPECT_TRUE(EndsInTime(device(), shortOne));
    const engine::VoiceId inItsPlace = device().Start({click, {0.01f, 0.0f}, false, true});
    EXPECT_NE(inItsPlace, 0u);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "dropped"));
    EXPECT_EQ(device().Start({hum, {0.01f, 0.0f}, false, true}), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "256 sounds at once already; 'beep' dropped"));

    device().Stop(voices.front());
    EXPECT_FALSE(device().IsPlaying(voices.front()));
    const engine::VoiceId next = device().Start({hum, {0.01f, 0.0f}, false, true});
    EXPECT_NE(next, 0u);
    EXPECT_TRUE(device().IsPlaying(next));
    EXPECT_TRUE(device().IsPlaying(voices.back()));
}

// A track goes round for as long as it plays, at its voice's volume and balance, until the mix
// silences it; it is still playing then, until stopped. The clip lasts 0.05 s, 2205 frames.
TEST_F(SdlAudioBackendTest, ALoopingTrackGoesRoundAtItsMixUntilStopped) {
    const engine::VoiceId voice = device().Start({Clip("track", 0.05, kRate), {0.8f, -0.5f}, true, false});
    ASSERT_NE(voice, 0u);
    ASSERT_TRUE(disk.WaitForBlocks(12));
    device().SetMix(voice, {0.0f, 0.0f});
    ASSERT_TRUE(disk.WaitForBlocks(4));
    device().Update();
    EXPECT_TRUE(device().IsPlaying(voice));
    device().Stop(voice);
    EXPECT_FALSE(device().IsPlaying(voice));

    const std::vector<std::int16_t> output = disk.Output();
    const Heard heard = Listen(output);
    EXPECT_GT(heard.frames, 4u * 2205u);
    EXPECT_EQ(heard.silentFrames, 0u);
    EXPECT_EQ(heard.left, 6553);
    EXPECT_EQ(heard.right, 3276);
    // The last blocks, after the mix went to nothing.
    const auto tail = output.end() - static_cast<std::ptrdiff_t>(2 * kBlockFrames * 2);
    EXPECT_TRUE(std::all_of(tail, output.end(), [](std::int16_t sample) { return sample == 0; }));
}

// A loaded scene with one source on it, as the game's effects channel is.
engine::AudioSource& EffectsSource(support::HeadlessLoop& loop) {
    loop.engine.scenes.Register("room", [](engine::Scene& scene) {
        scene.CreateObject("Effects").AddComponent<engine::AudioSource>();
    });
    loop.engine.scenes.LoadScene("room");
    return *engine::Find("Effects").GetComponent<engine::AudioSource>();
}

// The game's path: the device opened for a windowed run and named in the log, a source on it, the
// flag clearing as the device finishes the sound.
TEST(AudioDeviceTest, SourcesPlayThroughTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::LogCapture log;
    support::HeadlessLoop loop;
    engine::AudioBackend& backend = loop.engine.audio.UseBackend(engine::OpenAudioDevice(loop.engine.clock));
    ASSERT_NE(dynamic_cast<engine::SdlAudioBackend*>(&backend), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Audio: dummy device at 44100 Hz, 2 channels"));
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
