// Voices mixed block by block into the device's format, as the audio thread asks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/audio/StreamedVoices.h"

namespace {

using engine::AudioClip;
using engine::StreamedVoices;
using engine::StreamFormat;

// Feeds small hand-written PCM clips to StreamedVoices and compares the mixed blocks sample by
// sample. Each test starts voices under ids it picks itself, then pulls blocks through Mix, which
// stands in for the device asking for sound. A voice keeps its place in the clip between blocks,
// so the order and size of the pulls decide what the next one holds.
engine::AudioClipRef Pcm(std::vector<std::int16_t> samples, int channels) {
    return AudioClip::FromPcm16("track", samples, channels, 44100);
}

// The fill is what the buffer holds before mixing, which shows whether voices add to it or
// overwrite it. MixInto counts bytes, hence the multiplication by the sample size.
template <typename Sample>
std::vector<Sample> Mix(StreamedVoices& voices, std::size_t samples, Sample fill = 0) {
    std::vector<Sample> out(samples, fill);
    voices.MixInto(reinterpret_cast<std::uint8_t*>(out.data()), out.size() * sizeof(Sample));
    return out;
}

TEST(StreamedVoicesTest, AVoiceIsMixedAtItsVolumeAndBalanceIntoEachShapeOfDevice) {
    struct Case {
        const char* what;
        int speakers;
        std::vector<std::int16_t> clip;
        int channels;
        engine::VoiceMix mix;
        std::vector<std::int16_t> expected;
    };
    // Balance turns down the far side only: -0.5 leaves the left at 1000 and halves the right. On
    // a mono device the two channels are averaged before the volume: (1000 + 3000) / 2 * 0.5 =
    // 1000.
    const Case cases[] = {
        {"mono on stereo, centred", 2, {1000, -2000}, 1, {0.5f, 0.0f}, {500, 500, -1000, -1000}},
        {"mono on stereo, leaning left", 2, {1000}, 1, {1.0f, -0.5f}, {1000, 500}},
        {"stereo on stereo, full right", 2, {1000, 3000}, 2, {1.0f, 1.0f}, {0, 3000}},
        {"stereo on mono, balance ignored", 1, {1000, 3000}, 2, {0.5f, 1.0f}, {1000}},
        {"volume beyond one is one", 1, {1000}, 1, {4.0f, 0.0f}, {1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StreamedVoices voices(StreamFormat::S16, c.speakers);
        voices.Start(1, Pcm(c.clip, c.channels), c.mix, true);
        EXPECT_EQ(Mix<std::int16_t>(voices, c.expected.size()), c.expected);
    }
}

TEST(StreamedVoicesTest, AVoiceEndsInsideABlockAndLoopsWrapAround) {
    StreamedVoices voices(StreamFormat::S16, 1);
    voices.Start(1, Pcm({100, 200, 300}, 1), {}, false);
    voices.Start(2, Pcm({10, 20}, 1), {}, true);
    // What the device already holds is added to, and the ended voice leaves the rest alone.
    EXPECT_EQ(Mix<std::int16_t>(voices, 5, 1), (std::vector<std::int16_t>{111, 221, 311, 21, 11}));
    // A voice that has run out stops playing but keeps its entry until DropFinished removes it.
    EXPECT_FALSE(voices.IsPlaying(1));
    EXPECT_TRUE(voices.Has(1));
    EXPECT_TRUE(voices.IsPlaying(2));
    voices.DropFinished();
    EXPECT_FALSE(voices.Has(1));
    // Five samples of a two-sample loop stopped after the 10, so this block resumes at 20.
    EXPECT_EQ(Mix<std::int16_t>(voices, 2), (std::vector<std::int16_t>{20, 10}));
    EXPECT_TRUE(voices.Stop(2));
    EXPECT_FALSE(voices.Stop(2));
    EXPECT_FALSE(voices.SetMix(2, {}));
    EXPECT_EQ(Mix<std::int16_t>(voices, 2), (std::vector<std::int16_t>{0, 0}));
}

TEST(StreamedVoicesTest, VoicesAddUpAndClipAtFullScaleInEitherFormat) {
    StreamedVoices s16(StreamFormat::S16, 1);
    StreamedVoices f32(StreamFormat::F32, 1);
    for (StreamedVoices* voices : {&s16, &f32}) {
        voices->Start(1, Pcm({30000, -30000, 16384}, 1), {}, false);
        voices->Start(2, Pcm({30000, -30000, 16384}, 1), {0.5f, 0.0f}, false);
    }
    // The second voice plays at half volume: 30000 + 15000 passes the 16-bit limit and is held
    // there, while 16384 + 8192 = 24576 fits.
    EXPECT_EQ(Mix<std::int16_t>(s16, 3), (std::vector<std::int16_t>{32767, -32768, 24576}));
    const std::vector<float> floats = Mix<float>(f32, 3);
    EXPECT_FLOAT_EQ(floats[0], 1.0f);
    EXPECT_FLOAT_EQ(floats[1], -1.0f);
    EXPECT_NEAR(floats[2], 24576.0f / AudioClip::kPcmScale, 1e-6f);
}

}  // namespace
