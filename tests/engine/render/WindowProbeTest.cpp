// How the first frames tell whether the window keeps each frame it is given: every stamp must come
// back, and a swap chain handing back older buffers or blank ones fails.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/WindowProbe.h"

namespace {

using engine::Rgba8;
using engine::WindowProbe;

// Frames put through the probe, with the window as a ring of `buffers` back buffers, each frame
// drawing `corner` over the whole window before it is stamped. Returns the probe after `frames`.
WindowProbe RunFrames(int buffers, Rgba8 corner, int frames) {
    std::vector<Rgba8> ring(static_cast<std::size_t>(buffers), Rgba8{0, 0, 0, 0});
    WindowProbe probe;
    for (int frame = 0; frame < frames; ++frame) {
        Rgba8& back = ring[static_cast<std::size_t>(frame % buffers)];
        probe.Found(back);
        back = corner;
        if (const auto stamp = probe.StampFor(back)) back = *stamp;
    }
    return probe;
}

TEST(WindowProbeTest, AWindowKeepingItsOneBackBufferIsTrusted) {
    for (const Rgba8 corner : {Rgba8{}, Rgba8{255, 255, 255, 255}, Rgba8{13, 40, 3, 255}}) {
        const WindowProbe probe = RunFrames(1, corner, 10);
        EXPECT_TRUE(probe.settled());
        EXPECT_TRUE(probe.keeps());
    }
}

TEST(WindowProbeTest, ASwapChainHandingBackOlderBuffersIsNot) {
    for (const int buffers : {2, 3, 4}) {
        for (const Rgba8 corner : {Rgba8{}, Rgba8{255, 255, 255, 255}}) {
            const WindowProbe probe = RunFrames(buffers, corner, 10);
            EXPECT_TRUE(probe.settled()) << buffers << " buffers";
            EXPECT_FALSE(probe.keeps()) << buffers << " buffers";
        }
    }
}

TEST(WindowProbeTest, NothingIsTrustedBeforeTheStampsComeBackAndNothingStampedAfter) {
    WindowProbe probe;
    probe.Found({});
    EXPECT_FALSE(probe.settled()) << "nothing was stamped yet";
    EXPECT_FALSE(probe.keeps());
    WindowProbe told = RunFrames(1, Rgba8{}, 10);
    EXPECT_FALSE(told.StampFor({}).has_value());
}

TEST(WindowProbeTest, AStampThatDoesNotComeBackEndsTheTrust) {
    WindowProbe probe;
    const Rgba8 stamp = *probe.StampFor({});
    probe.Found({stamp.r, stamp.g, static_cast<std::uint8_t>(stamp.b ^ 1u), stamp.a});
    EXPECT_TRUE(probe.settled());
    EXPECT_FALSE(probe.keeps());
}

}  // namespace
