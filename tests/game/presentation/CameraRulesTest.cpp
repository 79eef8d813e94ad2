// The camera's decisions on their own: the computer's rig, the camera button, the projection's
// blend and the blur's settings along its animation.
#include <gtest/gtest.h>

#include "game/presentation/CameraRules.h"

namespace {

using engine::Vec3;
using game::CAMERA_MODE;

// The yaw picks one of four quarter turns. The bounds 45, 135 and 225 open new quarters, while 315
// still belongs to the one from 225, so 350, 0 and 44.9 share a pose. From the top view, yaw 0
// takes the pose of the quarter that starts at 45.
TEST(AiRigPoseFor, TurnsTheRigFromWhereTheHumanLastLooked) {
    const struct {
        float yaw;
        bool fromTop;
        Vec3 position, angles, indent;
    } cases[] = {
        {0.0f, false, {0, -9, -3}, {0, 270, 10}, {0, 0, 0}},
        {350.0f, false, {0, -9, -3}, {0, 270, 10}, {0, 0, 0}},
        {44.9f, false, {0, -9, -3}, {0, 270, 10}, {0, 0, 0}},
        {45.0f, false, {0, 0, 0}, {0, 0, 0}, {0, 0, -15}},
        {135.0f, false, {0, -9, 3}, {0, 90, 10}, {0, 0, 0}},
        {225.0f, false, {0, 0, 0}, {0, 180, 0}, {0, 0, -15}},
        {315.0f, false, {0, 0, 0}, {0, 180, 0}, {0, 0, -15}},
        {0.0f, true, {0, 0, 0}, {0, 0, 0}, {0, 0, -15}},
    };
    for (const auto& c : cases) {
        const game::AiRigPose pose = game::AiRigPoseFor(c.yaw, c.fromTop);
        EXPECT_EQ(pose.position, c.position) << c.yaw;
        EXPECT_EQ(pose.eulerAngles, c.angles) << c.yaw;
        EXPECT_EQ(pose.iPadIndent, c.indent) << c.yaw;
    }
}

// With the computer playing, the last three rows form a cycle: its own view goes to NORMAL with
// showAi cleared, NORMAL goes to TOP, and TOP goes back to AI with showAi set. On that last step
// cameraMode is NORMAL although switchTo is AI, which is the state the cycle starts from.
TEST(CameraButtonPress, TogglesOnAHumansTurnAndCyclesOnTheComputers) {
    const struct {
        bool underAi;
        CAMERA_MODE mode;
        bool aiPlaying, showAi;
        game::CameraButtonResult result;
    } cases[] = {
        {false, CAMERA_MODE::NORMAL, false, true, {CAMERA_MODE::TOP, CAMERA_MODE::TOP, true}},
        {false, CAMERA_MODE::TOP, false, true, {CAMERA_MODE::NORMAL, CAMERA_MODE::NORMAL, true}},
        {true, CAMERA_MODE::NORMAL, true, true, {CAMERA_MODE::NORMAL, CAMERA_MODE::NORMAL, false}},
        {false, CAMERA_MODE::NORMAL, true, false, {CAMERA_MODE::TOP, CAMERA_MODE::TOP, false}},
        {false, CAMERA_MODE::TOP, true, false, {CAMERA_MODE::AI, CAMERA_MODE::NORMAL, true}},
    };
    for (const auto& c : cases) {
        const auto result = game::CameraButtonPress(c.underAi, c.mode, c.aiPlaying, c.showAi);
        EXPECT_EQ(result.switchTo, c.result.switchTo);
        EXPECT_EQ(result.cameraMode, c.result.cameraMode);
        EXPECT_EQ(result.showAiView, c.result.showAiView);
    }
}

TEST(MatrixLerp, BlendsEveryElementAndClampsTheFraction) {
    const engine::Mat4 a(1.0f);
    engine::Mat4 b(0.0f);
    // The two matrices differ on the diagonal and in the translation column, so half way takes 1
    // to 0.5 and 4 to 2.
    b[3][2] = 4.0f;
    const engine::Mat4 half = game::MatrixLerp(a, b, 0.5f);
    EXPECT_FLOAT_EQ(half[0][0], 0.5f);
    EXPECT_FLOAT_EQ(half[3][2], 2.0f);
    // Fractions outside 0 to 1 must give the end matrices exactly, not carry on past them.
    EXPECT_EQ(game::MatrixLerp(a, b, -1.0f), a);
    EXPECT_EQ(game::MatrixLerp(a, b, 2.0f), b);
}

TEST(TopViewProjection, ShowsFiftyUnitsOfHeightOrSixtyTwoOnNearFourThreeScreens) {
    // An orthographic projection maps the top edge, h above the centre, to +1.
    EXPECT_NEAR(game::TopViewProjection(16.0f / 9.0f, false)[1][1] * 25.0f, 1.0f, 1e-5f);
    EXPECT_NEAR(game::TopViewProjection(4.0f / 3.0f, true)[1][1] * 31.0f, 1.0f, 1e-5f);
    // The half width is the half height times the aspect: 25 * 2 = 50.
    EXPECT_NEAR(game::TopViewProjection(2.0f, false)[0][0] * 50.0f, 1.0f, 1e-5f);
}

TEST(Blur, InReachesTwoFiveTwoAndOutReturnsToNothing) {
    const struct {
        float b;
        game::BlurSettings in;
    } ins[] = {{0.0f, {0, 0.0f, 0}}, {0.4f, {0, 2.0f, 0}}, {0.5f, {1, 2.5f, 1}}, {1.0f, {2, 5.0f, 2}}};
    for (const auto& c : ins) {
        const auto s = game::BlurInAt(c.b);
        EXPECT_EQ(s.downsample, c.in.downsample) << c.b;
        EXPECT_FLOAT_EQ(s.blurSize, c.in.blurSize) << c.b;
        EXPECT_EQ(s.iterations, c.in.iterations) << c.b;
    }
    const auto out = game::BlurOutAt({2, 5.0f, 2}, 1.0f);
    EXPECT_EQ(out.downsample, 0);
    EXPECT_FLOAT_EQ(out.blurSize, 0.0f);
    // Blurring out stops at one iteration, not at the 0 that blurring in starts from.
    EXPECT_EQ(out.iterations, 1);
    EXPECT_EQ(game::BlurOutAt({2, 5.0f, 2}, 0.0f).iterations, 2);
}

}  // namespace
