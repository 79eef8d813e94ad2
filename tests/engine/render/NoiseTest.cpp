/*
 * Samples seeded noise on a grid of coordinates and compares the values with each other instead of
 * with stored pictures. One test checks range, tiling with period 1 and repeatability per seed;
 * the other checks that neighbouring samples stay close.
 */
#include <gtest/gtest.h>

#include "engine/render/procedural/Noise.h"

namespace {

TEST(Noise, WrapsWholeTilesStaysInRangeAndRepeatsForASeed) {
    const engine::TileableNoise single(3, 5, 7);
    const engine::FractalNoise fractal(3, 2, 3, 4);
    const engine::TileableNoise sameSeed(3, 5, 7);
    const engine::TileableNoise otherSeed(4, 5, 7);
    int differing = 0;
    for (int i = 0; i < 200; ++i) {
        // Over 200 steps u runs from -0.7 to about 1.89 and v from 0.2 to about 5.97, so negative
        // coordinates and several whole tiles are covered.
        const float u = 0.013f * i - 0.7f;
        const float v = 0.029f * i + 0.2f;
        for (float value : {single.At(u, v), fractal.At(u, v)}) {
            ASSERT_GE(value, 0.0f);
            ASSERT_LE(value, 1.0f);
        }
        ASSERT_NEAR(single.At(u + 1.0f, v), single.At(u, v), 1e-5f);
        ASSERT_NEAR(single.At(u, v - 3.0f), single.At(u, v), 1e-5f);
        ASSERT_NEAR(fractal.At(u - 2.0f, v + 1.0f), fractal.At(u, v), 1e-5f);
        ASSERT_EQ(sameSeed.At(u, v), single.At(u, v));
        differing += otherSeed.At(u, v) != single.At(u, v);
    }
    // Two seeds may agree at some points by chance, so three quarters of the samples must differ,
    // not all.
    EXPECT_GT(differing, 150);
}

TEST(Noise, IsSmoothBetweenLatticePoints) {
    const engine::TileableNoise noise(11, 8, 8);
    // One lattice cell is 1/8; a step of 1/800 can move the value only a little.
    for (int i = 0; i < 800; ++i) {
        const float u = i / 800.0f;
        ASSERT_LT(std::abs(noise.At(u + 1.0f / 800.0f, 0.3f) - noise.At(u, 0.3f)), 0.03f) << u;
    }
}

}  // namespace
