/*
 * Checks building a clip from raw samples: 16-bit input comes back unchanged, with frame count and
 * length worked out from it, while unusable input gives a null clip and a logged error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(AudioClipTest, KeepsFramesRateAndLength) {
    const std::vector<std::int16_t> pcm{0, 16384, -32768, 32767, 8192, -8192};
    const engine::AudioClipRef clip = engine::AudioClip::FromPcm16("rail", pcm, 2, 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "rail");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // Six interleaved samples over two channels make three frames, and the length counts frames,
    // not samples.
    EXPECT_EQ(clip->frameCount(), 3u);
    EXPECT_DOUBLE_EQ(clip->length(), 3.0 / 22050.0);
    EXPECT_EQ(clip->pcm(), pcm);
    // The index counts single samples: the fourth, 32767, must read as full scale, which dividing
    // by 32768 would miss.
    EXPECT_FLOAT_EQ(clip->sample(3), 1.0f);
}

TEST(AudioClipTest, RefusesWhatCannotPlayAndSaysWhy) {
    struct Case {
        const char* what;
        std::vector<float> samples;
        int channels;
        int sampleRate;
        // Part of the expected error, so that a refusal for the wrong reason fails too.
        const char* logged;
    };
    const Case cases[] = {
        {"no channels", {0.0f}, 0, 44100, "1 or 2 channels"},
        {"surround", {0.0f, 0.0f, 0.0f}, 3, 44100, "1 or 2 channels"},
        {"no rate", {0.0f}, 1, 0, "positive sample rate"},
        {"empty", {}, 1, 44100, "no samples"},
        {"half a frame", {0.0f, 0.1f, 0.2f}, 2, 44100, "whole number"},
        {"nan", {0.0f, std::nanf("")}, 1, 44100, "not a number at 1"},
        {"infinite", {std::numeric_limits<float>::infinity()}, 1, 44100, "not a number at 0"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that an earlier case's error cannot satisfy this one.
        support::LogCapture log;
        EXPECT_EQ(engine::AudioClip::FromFloat("bad", c.samples, c.channels, c.sampleRate), nullptr)
            << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "clip 'bad'")) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.what;
    }
}

}  // namespace
