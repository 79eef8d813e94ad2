#pragma once
// A room for audio tests on the real frame loop (1/60 s a frame): a camera with the listener,
// an effects source and a music source, and clips of a chosen length that need no synthesis.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/support/HeadlessLoop.h"

namespace audiotest {

// 1 kHz, so that lengths in milliseconds are whole sample counts.
inline engine::AudioClipRef Clip(const std::string& name, double seconds, int sampleRate = 1000) {
    const auto frames = static_cast<std::size_t>(seconds * sampleRate + 0.5);
    return engine::AudioClip::FromFloat(name, std::vector<float>(frames, 0.25f), 1, sampleRate);
}

class AudioRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.engine.scenes.Register("room", [](engine::Scene& scene) {
            scene.CreateObject("Camera").AddComponent<engine::AudioListener>();
            scene.CreateObject("Effects").AddComponent<engine::AudioSource>();
            scene.CreateObject("Music").AddComponent<engine::AudioSource>();
        });
        loop.engine.scenes.LoadScene("room");
    }

    static engine::AudioSource& Source(std::string_view path) {
        return *engine::Find(path).GetComponent<engine::AudioSource>();
    }

    support::HeadlessLoop loop;
    engine::NullAudioBackend& backend =
        loop.engine.audio.UseBackend(std::make_unique<engine::NullAudioBackend>(loop.engine.clock));
};

}  // namespace audiotest
