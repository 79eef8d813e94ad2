// The hand controls' decisions on their own: a drag's aiming input, the pinch, the coasting of a
// flick, each power scheme's gesture and the hand-side layout.
#include <gtest/gtest.h>

#include "game/control/InputRules.h"

namespace {

using engine::Vec2;
using game::HAND_MODE;
using game::MOUSE_CLICK_AREA;

constexpr float kFrame = 1.0f / 60.0f;

// The input is pixels / 24 times speed / 120, with the speed held at 1000 px/s, and the result
// held at 11 before the sensitivity is applied. So 60 px in a frame gives 8.33 * 2.5 = 20.8, cut
// to 11, and at sensitivity 1.5 the leftward drag reaches -16.5, beyond 11.
TEST(AimInputFromDrag, GrowsWithTheDragsSpeedUpToElevenDegreesAFrame) {
    // A 480-wide screen (screenMul 1), one frame of 1/60 s.
    const struct {
        float pixels, sensitivity;
        bool fine;
        float degrees;
    } cases[] = {
        {10.0f, 1.0f, false, 5.0f * 10.0f / 24.0f},  // 600 px/s: speed factor 5
        {10.0f, 2.0f, false, 2.0f * 5.0f * 10.0f / 24.0f},
        {10.0f, 1.0f, true, 0.1f * 5.0f * 10.0f / 24.0f},        // the top fifth turns a tenth as fast
        {20.0f, 1.0f, false, 1000.0f / 120.0f * 20.0f / 24.0f},  // 1200 px/s: held at 1000
        {60.0f, 1.0f, false, 11.0f},                             // never beyond 11
        {-60.0f, 1.5f, false, -16.5f},
    };
    for (const auto& c : cases) {
        const float speed = *game::TouchSpeedOf({c.pixels, 0.0f}, kFrame);
        const Vec2 input = game::AimInputFromDrag({c.pixels, 0.0f}, speed, 1.0f, c.sensitivity, c.fine);
        EXPECT_NEAR(input.x, c.degrees, 1e-4f) << c.pixels << " px";
        EXPECT_EQ(input.y, 0.0f);
    }
    // The speed has a floor too: 0.01 px in one second counts as 1 px/s, which is 1/120 in the
    // units returned.
    EXPECT_FLOAT_EQ(*game::TouchSpeedOf({0.01f, 0.0f}, 1.0f), 1.0f / 120.0f);
    // A frame of no length has no speed, so the result is empty and must be tested before it is
    // dereferenced, unless the frame time is known to be positive.
    EXPECT_FALSE(game::TouchSpeedOf(Vec2(0.0f), 0.0f));
}

TEST(PinchedCamDistance, MovesFiveUnitsPerStepAndStaysWithinTenToFifty) {
    // A step is 24 px times screenMul, so 64 px on a screen of 2.6667 is one step and moves 16 to
    // 21. Closing the fingers raises the distance and opening them lowers it: -48 px would give 6
    // and is held at 10.
    const struct {
        float distance, closedBy, screenMul, expected;
    } cases[] = {{16.0f, 24.0f, 1.0f, 21.0f},
                 {16.0f, -48.0f, 1.0f, 10.0f},
                 {16.0f, 64.0f, 2.6667f, 21.0f},
                 {48.0f, 100.0f, 1.0f, 50.0f},
                 {12.0f, -1000.0f, 1.0f, 10.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(game::PinchedCamDistance(c.distance, c.closedBy, c.screenMul), c.expected, 1e-3f);
}

// Each step keeps 0.951 of the value: 4 becomes 3.804, then 3.6176. Multiplying alone would still
// leave a small remainder after 250 frames, so the step must drop to exactly zero once the value
// is tiny.
TEST(CoastStep, AFlickCoastsAtNinetyFivePercentAFrameUntilItDiesOut) {
    EXPECT_NEAR(game::CoastStep(4.0f), 3.804f, 1e-5f);
    EXPECT_NEAR(game::CoastStep(game::CoastStep(4.0f)), 3.6176f, 1e-4f);
    float x = 4.0f;
    int frames = 0;
    // The bound of 1000 keeps a coast that never reaches zero from hanging the test; the checks
    // below then fail instead.
    while (x != 0.0f && frames < 1000) {
        x = game::CoastStep(x);
        ++frames;
    }
    EXPECT_EQ(x, 0.0f);
    EXPECT_GT(frames, 150);
    EXPECT_LT(frames, 250);
}

// The expected powers fit 0.9 / (1 + t) with the second argument t held to 0..1: 0.25 gives 0.72,
// 1 and 3 both give 0.45, and -1 gives the full 0.9.
TEST(DragCue, TheStrokesSpeedAndTheReleaseDecideThePower) {
    EXPECT_NEAR(game::DragCueStrikePower(0.9f, 0.25f), 0.72f, 1e-6f);
    EXPECT_NEAR(game::DragCueStrikePower(0.9f, 1.0f), 0.45f, 1e-6f);
    EXPECT_NEAR(game::DragCueStrikePower(0.9f, 3.0f), 0.45f, 1e-6f);
    EXPECT_NEAR(game::DragCueStrikePower(0.9f, -1.0f), 0.9f, 1e-6f);
    EXPECT_TRUE(game::DragCueReleaseStrikes(0.9f, 0.2f));
    // 0.4 is under half of 0.9 and still does not strike, so this release asks for a deeper return
    // than the power flick's rule below.
    EXPECT_FALSE(game::DragCueReleaseStrikes(0.9f, 0.4f));
    EXPECT_FALSE(game::DragCueReleaseStrikes(0.0f, 0.0f));
}

TEST(PowerFlickReleaseStrikes, OnlyBelowHalfThePeak) {
    EXPECT_FALSE(game::PowerFlickReleaseStrikes(0.8f, 0.5f));
    EXPECT_TRUE(game::PowerFlickReleaseStrikes(0.8f, 0.3f));
    // With no peak there was no pull, and zero is not below half of zero, so a mere touch does not
    // strike.
    EXPECT_FALSE(game::PowerFlickReleaseStrikes(0.0f, 0.0f));
}

// Here 70 px makes half a pull, and 300 px is held at 1. Outside the top view only a falling y
// counts and the area is ignored: the first three cases pass LEFT yet are measured downward. In
// the top view the area names the direction, so the same 70 px counts up, down, left or right.
TEST(DragCuePull, MeasuresDownwardOrAlongTheTopViewsDirection) {
    const Vec2 start{200.0f, 300.0f};
    const struct {
        Vec2 pointer;
        bool top;
        MOUSE_CLICK_AREA area;
        float pull;
    } cases[] = {{{200.0f, 230.0f}, false, MOUSE_CLICK_AREA::LEFT, 0.5f},
                 {{200.0f, 400.0f}, false, MOUSE_CLICK_AREA::LEFT, 0.0f},
                 {{200.0f, 0.0f}, false, MOUSE_CLICK_AREA::LEFT, 1.0f},
                 {{200.0f, 370.0f}, true, MOUSE_CLICK_AREA::TOP, 0.5f},
                 {{270.0f, 300.0f}, true, MOUSE_CLICK_AREA::RIGHT, 0.5f},
                 {{200.0f, 230.0f}, true, MOUSE_CLICK_AREA::BOTTOM, 0.5f},
                 {{130.0f, 300.0f}, true, MOUSE_CLICK_AREA::LEFT, 0.5f}};
    for (const auto& c : cases)
        EXPECT_NEAR(game::DragCuePull(start, c.pointer, 2.0f, c.top, c.area), c.pull, 1e-5f);
}

// The second argument is the direction in force. At 45 degrees the neighbouring quarters are RIGHT
// and BOTTOM, yet TOP comes back, so a diagonal keeps what was passed in and the direction does
// not flicker there. 350 degrees wraps round to the quarter of 0.
TEST(PullAreaForYaw, QuartersOfTheCirclePickTheDirectionAndTheDiagonalsKeepIt) {
    const struct {
        float yaw;
        MOUSE_CLICK_AREA area;
    } cases[] = {{270.0f, MOUSE_CLICK_AREA::TOP},   {180.0f, MOUSE_CLICK_AREA::LEFT},
                 {90.0f, MOUSE_CLICK_AREA::BOTTOM}, {0.0f, MOUSE_CLICK_AREA::RIGHT},
                 {350.0f, MOUSE_CLICK_AREA::RIGHT}, {45.0f, MOUSE_CLICK_AREA::TOP},
                 {315.0f, MOUSE_CLICK_AREA::TOP}};
    for (const auto& c : cases)
        EXPECT_EQ(game::PullAreaForYaw(c.yaw, MOUSE_CLICK_AREA::TOP), c.area) << c.yaw;
}

// Anchors and pivots are fractions of the width, so their mirror image is 1 - x, while offsets and
// scales change sign. The right hand's meters at anchor 1 and offset -130 become anchor 0 and
// offset 130.
TEST(HandLayoutFor, ALeftHandMirrorsEveryHandSidePart) {
    const game::HandLayout right = game::HandLayoutFor(HAND_MODE::RIGHT, false);
    const game::HandLayout left = game::HandLayoutFor(HAND_MODE::LEFT, false);
    EXPECT_EQ(right.metersAnchorX, 1.0f);
    EXPECT_EQ(right.metersX, -130.0f);
    EXPECT_EQ(left.metersX, 130.0f);
    EXPECT_EQ(game::HandLayoutFor(HAND_MODE::LEFT, true).metersX, 70.0f);
    for (const auto& [a, b] : {std::pair{right.metersAnchorX, left.metersAnchorX},
                               {right.metersPivotX, left.metersPivotX},
                               {right.sideAnchorX, left.sideAnchorX},
                               {right.sidePivotX, left.sidePivotX},
                               {right.okAnchorX, left.okAnchorX},
                               {right.okPivotX, left.okPivotX},
                               {right.spinAnchorX, left.spinAnchorX}})
        EXPECT_EQ(a, 1.0f - b);
    EXPECT_EQ(right.sideX, -left.sideX);
    EXPECT_EQ(right.okX, -left.okX);
    EXPECT_EQ(right.flipperScaleX, -left.flipperScaleX);
    EXPECT_NE(right.captionLeft, left.captionLeft);
}

TEST(PowerPercentText, TheWholePercentAndTheSign) {
    EXPECT_EQ(game::PowerPercentText(0.65f), "65%");
    EXPECT_EQ(game::PowerPercentText(-0.1f), "0%");
    EXPECT_EQ(game::PowerPercentText(1.0f), "100%");
    EXPECT_EQ(game::PowerPercentText(0.999f), "99%");
}

}  // namespace
