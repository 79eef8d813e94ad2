// What sound costs: generating a second of each kind of signal (partials and a room included), the per-frame
// update of many playing voices, mixing a device's block of them on the audio thread (which runs all the
// time, a still screen included), and starting a music track on the device.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/StreamedVoices.h"
#include "engine/audio/synth/Analysis.h"
#include "engine/audio/synth/Biquad.h"
#include "engine/audio/synth/Modes.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Room.h"
#include "engine/audio/synth/Tone.h"
#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessWindow.h"

namespace {

using namespace engine::synth;

void BM_SawSweepSecond(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Tone({.waveform = Waveform::Saw, .startHz = 110.0f, .endHz = 880.0f, .seconds = 1.0}));
    }
    state.SetItemsProcessed(state.iterations() * kSampleRate);
}
BENCHMARK(BM_SawSweepSecond);

void BM_PinkNoiseSecond(benchmark::State& state) {
    engine::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(PinkNoise(1.0, random));
    state.SetItemsProcessed(state.iterations() * kSampleRate);
}
BENCHMARK(BM_PinkNoiseSecond);

void BM_BiquadSecond(benchmark::State& state) {
    engine::Random random(1);
    Signal noise = WhiteNoise(1.0, random);
    const Biquad filter = Biquad::LowPass(kSampleRate, 800.0f, 2.0f);
    for (auto _ : state) {
        filter.Apply(noise);
        benchmark::DoNotOptimize(noise.samples.data());
    }
    state.SetItemsProcessed(state.iterations() * kSampleRate);
}
BENCHMARK(BM_BiquadSecond);

// A second of five partials ringing on (no damper, slow decays): what notes of music cost.
void BM_FiveModesSecond(benchmark::State& state) {
    const Mode modes[] = {{220.0f, 1.0f, 10.0},
                          {440.0f, 0.5f, 10.0},
                          {660.0f, 0.3f, 10.0},
                          {880.0f, 0.2f, 10.0},
                          {1100.0f, 0.1f, 10.0}};
    for (auto _ : state) benchmark::DoNotOptimize(Modes(modes, 1.0));
    state.SetItemsProcessed(state.iterations() * kSampleRate);
}
BENCHMARK(BM_FiveModesSecond);

void BM_RoomSecond(benchmark::State& state) {
    engine::Random random(1);
    const Signal noise = WhiteNoise(1.0, random);
    for (auto _ : state) {
        Signal wet = noise;
        ApplyRoom(wet, {.tailSeconds = 0.0});
        benchmark::DoNotOptimize(wet.samples.data());
    }
    state.SetItemsProcessed(state.iterations() * kSampleRate);
}
BENCHMARK(BM_RoomSecond);

// The 65536-sample spectrum every brightness check takes.
void BM_PowerSpectrum(benchmark::State& state) {
    engine::Random random(1);
    const Signal noise = WhiteNoise(1.5, random);
    for (auto _ : state) benchmark::DoNotOptimize(PowerSpectrum(noise));
}
BENCHMARK(BM_PowerSpectrum);

// A frame with `state.range(0)` looping sources sounding on the null backend, each panned and
// attenuated anew.
void BM_FrameWithPlayingSources(benchmark::State& state) {
    engine::Engine engine;
    engine::HeadlessWindow window;
    engine::App app(engine, window);
    const engine::AudioClipRef clip =
        engine::AudioClip::FromFloat("hum", std::vector<float>(100, 0.1f), 1, 100);
    const auto count = static_cast<int>(state.range(0));
    engine.scenes.Register("room", [&](engine::Scene& scene) {
        scene.CreateObject("Camera").AddComponent<engine::AudioListener>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = scene.CreateObject("Source" + std::to_string(i));
            object.transform().SetPosition({static_cast<float>(i), 0.0f, 10.0f});
            auto& source = object.AddComponent<engine::AudioSource>();
            source.spatialBlend = 1.0f;
            source.loop = true;
            source.clip = clip;
        }
    });
    engine.scenes.LoadScene("room");
    for (int i = 0; i < count; ++i) {
        engine::Find("Source" + std::to_string(i)).GetComponent<engine::AudioSource>()->Play();
    }
    for (auto _ : state) app.RunFrame();
}
BENCHMARK(BM_FrameWithPlayingSources)->Arg(0)->Arg(64);

// One block the device asks for (1024 stereo frames of 16 bits, 23 ms of sound) with `state.range(0)`
// voices playing, looped so that none ends: the audio thread's work, cleared block included.
void BM_MixDeviceBlock(benchmark::State& state) {
    engine::StreamedVoices voices(engine::StreamFormat::S16, 2);
    const engine::AudioClipRef clip =
        engine::AudioClip::FromFloat("hum", std::vector<float>(kSampleRate, 0.1f), 1, kSampleRate);
    const auto count = static_cast<engine::VoiceId>(state.range(0));
    for (engine::VoiceId id = 1; id <= count; ++id) voices.Start(id, clip, {0.5f, 0.25f}, true);
    std::vector<std::int16_t> block(2 * 1024);
    for (auto _ : state) {
        std::fill(block.begin(), block.end(), 0);
        voices.MixInto(reinterpret_cast<std::uint8_t*>(block.data()), block.size() * sizeof(std::int16_t));
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixDeviceBlock)->Arg(0)->Arg(8)->Arg(64);

// Starting a 3-minute stereo track on SDL's dummy driver: it plays from the clip, nothing is copied.
void BM_StartThreeMinuteTrack(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto device = engine::SdlAudioBackend::Open(error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    const engine::AudioClipRef track = engine::AudioClip::FromFloat(
        "track", std::vector<float>(180 * kSampleRate * 2, 0.1f), 2, kSampleRate);
    for (auto _ : state) {
        const engine::VoiceId voice = device->Start({track, {}, false, false});
        device->Stop(voice);
    }
}
BENCHMARK(BM_StartThreeMinuteTrack)->Unit(benchmark::kMicrosecond);

}  // namespace
