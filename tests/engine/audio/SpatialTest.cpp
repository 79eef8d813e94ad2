// Pan and distance from where the listener and the source stand.
#include <gtest/gtest.h>

#include "engine/audio/Spatial.h"
#include "tests/engine/audio/AudioTestScene.h"

namespace {

using engine::Vec3;

// Checks how a listener's pose and a source's position turn into a pan and a level. The first test
// calls Spatialise directly on a table of placements; the second plays a sound through a source in
// a scene and reads back the mix the backend holds for its voice. Moving the source or the camera
// reaches that mix once a frame has run.
TEST(SpatialTest, PanFollowsTheSideAndLevelFallsWithDistance) {
    struct Case {
        const char* what;
        Vec3 source;
        engine::SpatialSettings settings;
        float attenuation;
        float pan;
    };
    const engine::ListenerPose listener{{0.0f, 0.0f, 0.0f}, engine::kRight};
    // Settings run blend, near distance, far distance. Level is near over distance, with distance
    // held between near and far: 5 / 10 gives 0.5, and 100 held at 50 gives 1 / 50 = 0.02. Blend
    // interpolates from the 2D result: 0.5 * 1 + 0.5 * 0.1 = 0.55.
    const Case cases[] = {
        {"to the right", {10, 0, 0}, {1.0f, 1.0f, 500.0f}, 0.1f, 1.0f},
        {"to the left", {-10, 0, 0}, {1.0f, 1.0f, 500.0f}, 0.1f, -1.0f},
        {"twice as far", {20, 0, 0}, {1.0f, 1.0f, 500.0f}, 0.05f, 1.0f},
        {"straight ahead", {0, 0, 10}, {1.0f, 1.0f, 500.0f}, 0.1f, 0.0f},
        {"ahead and right", {10, 0, 10}, {1.0f, 1.0f, 500.0f}, 1.0f / (10.0f * std::sqrt(2.0f)), 0.7071f},
        {"within the near distance", {0.5f, 0, 0}, {1.0f, 1.0f, 500.0f}, 1.0f, 1.0f},
        {"a wider near distance", {10, 0, 0}, {1.0f, 5.0f, 500.0f}, 0.5f, 1.0f},
        {"held beyond the far distance", {100, 0, 0}, {1.0f, 1.0f, 50.0f}, 0.02f, 1.0f},
        {"on the listener", {0, 0, 0}, {1.0f, 1.0f, 500.0f}, 1.0f, 0.0f},
        {"2D", {10, 0, 0}, {0.0f, 1.0f, 500.0f}, 1.0f, 0.0f},
        {"half 3D", {10, 0, 0}, {0.5f, 1.0f, 500.0f}, 0.55f, 0.5f},
    };
    for (const Case& c : cases) {
        const engine::SpatialGain gain = engine::Spatialise(listener, c.source, c.settings);
        EXPECT_NEAR(gain.attenuation, c.attenuation, 1e-4f) << c.what;
        EXPECT_NEAR(gain.pan, c.pan, 1e-4f) << c.what;
    }
}

using audiotest::AudioRoomTest;
using audiotest::Clip;

// Engine space is left-handed: a camera turned to face +x has +z on its left.
TEST_F(AudioRoomTest, VoicesFollowTheListenerAndTheSourceAsTheyMove) {
    engine::Find("Camera").transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    engine::AudioSource& rail = Source("Effects");
    rail.spatialBlend = 1.0f;
    rail.transform().SetPosition({0.0f, 0.0f, 4.0f});
    rail.volume = 0.8f;
    rail.PlayOneShot(Clip("rail", 2.0));
    const engine::PlayedSound& sound = backend.played().back();
    EXPECT_NEAR(sound.mix.pan, -1.0f, 1e-5f);
    // Source volume times distance gain: 0.8 * 1 / 4.
    EXPECT_NEAR(sound.mix.volume, 0.2f, 1e-5f);

    rail.transform().SetPosition({0.0f, 0.0f, -2.0f});
    // The playing voice takes up the new position during the frame; at distance 2 it gets 0.8 / 2
    // = 0.4.
    loop.RunFrames(1);
    EXPECT_NEAR(backend.CurrentMix(sound.voice)->pan, 1.0f, 1e-5f);
    EXPECT_NEAR(backend.CurrentMix(sound.voice)->volume, 0.4f, 1e-5f);

    // Without a listener every sound is heard as 2D.
    engine::Find("Camera").SetActive(false);
    loop.RunFrames(1);
    EXPECT_EQ(*backend.CurrentMix(sound.voice), (engine::VoiceMix{0.8f, 0.0f}));
}

}  // namespace
