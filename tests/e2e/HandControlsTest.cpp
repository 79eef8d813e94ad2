// The hand controls with the real game and real touches through the engine's input: a drag turns
// the aim and tilts the view, a flick coasts, a pinch and the wheel zoom, every power scheme strikes
// with the power its gesture gives, a touch on a button never aims, a tap on a ball aims at it, the
// cue ball in hand stays in the D (anywhere on the bed in practice) and clear of the balls, the
// camera reaches each view, and the desktop keys do what the buttons do.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Angles.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/control/ControlPaths.h"
#include "game/control/InputRules.h"
#include "game/core/MainScript.h"
#include "game/online/NewGamePromo.h"
#include "game/presentation/CameraRules.h"
#include "game/ui/UiPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::CAMERA_MODE;
using game::CONTROLS;
using game::MainScript;
using game::MODE_TYPE;
using support::GameHarness;

namespace control_paths = game::control_paths;

// The middle of the window: the table, nothing of the HUD.
constexpr Vec2 kMiddle{640.0f, 360.0f};
constexpr float kScreenMul = 1280.0f / 480.0f;
constexpr float kFullPowerSpeed = 100.0f;
constexpr float kHandleSize = 62.0f;

class HandControlsTest : public ::testing::Test {
protected:
    void Start(MODE_TYPE mode, CONTROLS scheme = CONTROLS::DRAG_N_RELEASE) {
        harness.emplace(support::AtMenu());
        game::SaveSystem::saveData.controlMode = {scheme, scheme};
        ASSERT_TRUE(game().StartMatch(game::MatchChoice(mode, 0, 0)));
        // The camera settles behind the cue ball and the meters slide in.
        game().RunFrames(2 * GameHarness::kFramesPerSecond);
    }

    GameHarness& game() { return *harness; }
    MainScript& main() { return game().Main(); }

    // Aims straight up the table, the way the strikes and drags below expect.
    void AimUpTheTable() {
        main().inputToRotTarget.x = main().inputToRotValue.x = 0.0f;
        game().RunFrames(GameHarness::kFramesPerSecond);
    }

    // Runs `gesture`, frame by frame, and returns the power of the strike it made, if it made one.
    std::optional<float> StrikePowerOf(const std::function<void()>& gesture) {
        const int before = main().strikeCount;
        gesture();
        if (main().strikeCount == before) return std::nullopt;
        return struckPower;
    }

    // Where a meter's slider puts `value`: its handle slides between the track's ends less half the
    // handle, `fromTop` the way the value grows.
    Vec2 SliderPoint(const char* slider, float value, float minValue, float height, bool fromTop) {
        const Vec2 centre = game().ScreenCentre(slider);
        const float travel = height - kHandleSize;
        const float fraction = (value - minValue) / (1.0f - minValue);
        const float along = fromTop ? 0.5f - fraction : fraction - 0.5f;
        return {centre.x, centre.y + along * travel};
    }

    // Frames that move a finger from `from` to `to` in `frames` equal steps.
    void MoveFinger(Vec2 from, Vec2 to, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            game().input.MoveTo(0, from + (to - from) * (static_cast<float>(frame) / frames));
            RunFrameWatchingTheStrike();
        }
    }

    // One frame; a strike in it is read from the cue ball's launch before any physics step damps it.
    void RunFrameWatchingTheStrike() {
        const int before = main().strikeCount;
        game().RunFrames(1);
        if (main().strikeCount != before)
            struckPower = glm::length(main().currentCueBallRBody->velocity()) / kFullPowerSpeed;
    }

    std::optional<GameHarness> harness;
    float struckPower = -1.0f;
};

TEST_F(HandControlsTest, AHorizontalDragTurnsTheAimByItsSpeedAndLength) {
    Start(MODE_TYPE::VS_HUMAN);
    const float before = main().inputToRotTarget.x;
    // 10 px a frame is 600 px/s: a speed factor of 5, so 5 × 10 / screenMul / 24 degrees a frame.
    game().input.Press(0, kMiddle);
    game().RunFrames(1);
    for (int frame = 0; frame < 6; ++frame) {
        game().input.MoveBy(0, {10.0f, 0.0f});
        game().RunFrames(1);
    }
    EXPECT_NEAR(main().inputToRotTarget.x - before, 6.0f * 5.0f * 10.0f / kScreenMul / 24.0f, 1e-3f);
    game().input.Release(0);
    game().RunFrames(GameHarness::kFramesPerSecond);
    EXPECT_NEAR(
        engine::ShortWayDelta(main().cueParentObjTransform->eulerAngles().y, main().inputToRotValue.x), 0.0f,
        1e-2f);
}

TEST_F(HandControlsTest, AClearlyVerticalDragTiltsTheViewWithinItsLimits) {
    Start(MODE_TYPE::VS_HUMAN);
    const float aim = main().inputToRotTarget.x;
    game().Drag(kMiddle, {0.2f, -30.0f}, 40);
    EXPECT_FLOAT_EQ(main().inputToRotValue.y, 70.0f);
    game().RunFrames(GameHarness::kFramesPerSecond);
    EXPECT_NEAR(main().camParentRotValueY, 70.0f, 0.5f);
    game().Drag({640.0f, 100.0f}, {0.0f, 30.0f}, 40);
    EXPECT_FLOAT_EQ(main().inputToRotValue.y, 10.0f);
    game().RunFrames(GameHarness::kFramesPerSecond);
    EXPECT_NEAR(main().camParentRotValueY, 10.0f, 0.5f);
    // A tilt is not a turn: the small sideways part of the drag turned the aim only a little.
    EXPECT_NEAR(main().inputToRotTarget.x, aim, 2.0f);
}

TEST_F(HandControlsTest, AQuickFlickCoastsOnAndThenStops) {
    Start(MODE_TYPE::VS_HUMAN);
    game().Drag(kMiddle, {40.0f, 0.0f}, 3);
    ASSERT_TRUE(main().camEasingActive);
    const float released = main().inputToRotTarget.x;
    game().RunFrames(10);
    const float coasted = main().inputToRotTarget.x - released;
    EXPECT_GT(coasted, 5.0f);
    ASSERT_TRUE(game().RunUntil([this] { return !main().camEasingActive; },
                                20 * GameHarness::kFramesPerSecond, "the flick to die out"));
    const float stopped = main().inputToRotTarget.x;
    game().RunFrames(30);
    EXPECT_EQ(main().inputToRotTarget.x, stopped);
}

TEST_F(HandControlsTest, APinchAndTheWheelMoveTheCameraWithinItsLimits) {
    Start(MODE_TYPE::VS_HUMAN);
    ASSERT_FLOAT_EQ(main().camDistance, 16.0f);
    // Two fingers 200 px apart closing by 64 px (24 × screenMul): five units back.
    game().input.Press(0, {540.0f, 360.0f});
    game().input.Press(1, {740.0f, 360.0f});
    game().RunFrames(1);
    game().input.MoveBy(0, {32.0f, 0.0f});
    game().input.MoveBy(1, {-32.0f, 0.0f});
    game().RunFrames(1);
    game().input.Release(0);
    game().input.Release(1);
    game().RunFrames(1);
    EXPECT_NEAR(main().camDistance, 21.0f, 1e-3f);
    // A wheel notch away from the player spreads as 32 px would: 2.5 units nearer.
    game().input.Scroll({0.0f, 1.0f});
    game().RunFrames(1);
    EXPECT_NEAR(main().camDistance, 18.5f, 1e-3f);
    game().input.Scroll({0.0f, 40.0f});
    game().RunFrames(1);
    EXPECT_FLOAT_EQ(main().camDistance, 10.0f);
    game().input.Scroll({0.0f, -100.0f});
    game().RunFrames(1);
    EXPECT_FLOAT_EQ(main().camDistance, 50.0f);
    game().RunFrames(2 * GameHarness::kFramesPerSecond);
    EXPECT_NEAR(main().camObjTrans->localPosition.z, -0.5f * 30.0f - 50.0f, 0.1f);
}

TEST_F(HandControlsTest, DragAndReleaseStrikesAtTheSlidersPowerAndShowsIt) {
    Start(MODE_TYPE::VS_HUMAN, CONTROLS::DRAG_N_RELEASE);
    AimUpTheTable();
    const auto at = [this](float v) {
        return SliderPoint(control_paths::kDragReleaseSlider, v, -0.1f, 500.0f, true);
    };
    const auto power = StrikePowerOf([&] {
        game().input.Press(0, at(-0.1f));
        RunFrameWatchingTheStrike();
        MoveFinger(at(-0.1f), at(0.65f), 10);
        EXPECT_NEAR(main().strikePowerVal, 0.65f, 0.01f);
        EXPECT_EQ(game().Text(control_paths::kPowerValDisplayText),
                  game::PowerPercentText(main().strikePowerVal));
        EXPECT_NEAR(main().cueDistance, 0.65f, 0.01f);
        game().input.Release(0);
        RunFrameWatchingTheStrike();
    });
    ASSERT_TRUE(power);
    EXPECT_NEAR(*power, 0.65f, 0.01f);
    EXPECT_FALSE(main().showDragReleaseHelpHand);
}

// The help hand fades in on the drag-and-release meter, slides down it, fades out and comes again,
// until the first such strike stops it for good.
TEST_F(HandControlsTest, TheHelpHandLoopsUntilTheFirstDragAndReleaseStrike) {
    Start(MODE_TYPE::VS_HUMAN, CONTROLS::DRAG_N_RELEASE);
    engine::GameObject& hand = game().Find(control_paths::kHelpHand);
    ASSERT_TRUE(game().RunUntil([&] { return hand.activeSelf() && main().hhDnRCanvasGrp->alpha >= 1.0f; },
                                5 * GameHarness::kFramesPerSecond, "the help hand to fade in"));
    ASSERT_TRUE(game().RunUntil([&] { return main().hhDnRRectTrans->anchoredPosition.y < -160.0f; },
                                5 * GameHarness::kFramesPerSecond, "the help hand to slide down"));
    ASSERT_TRUE(game().RunUntil([&] { return !hand.activeSelf(); }, 5 * GameHarness::kFramesPerSecond,
                                "the help hand to fade out"));
    ASSERT_TRUE(game().RunUntil([&] { return hand.activeSelf(); }, 5 * GameHarness::kFramesPerSecond,
                                "the help hand to come again"));
    game().Strike(0.0f, 0.3f);
    game().RunFrames(10 * GameHarness::kFramesPerSecond);
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_FALSE(main().showDragReleaseHelpHand);
}

TEST_F(HandControlsTest, SetPowerStrikesWithItsButtonAtTheSlidersPower) {
    Start(MODE_TYPE::VS_HUMAN, CONTROLS::SET_POWER);
    AimUpTheTable();
    ASSERT_FLOAT_EQ(main().strikePowerVal, 1.0f);
    const auto at = [this](float v) {
        return SliderPoint(control_paths::kSetPowerSlider, v, 0.0f, 400.0f, false);
    };
    game().Drag(at(1.0f), at(0.4f) - at(1.0f), 1);
    EXPECT_NEAR(main().strikePowerVal, 0.4f, 0.01f);
    const auto power = StrikePowerOf([&] {
        game().input.Press(0, game().ScreenCentre(control_paths::kSetPowerStrikeBtn));
        RunFrameWatchingTheStrike();
        game().input.Release(0);
        RunFrameWatchingTheStrike();
    });
    ASSERT_TRUE(power);
    EXPECT_NEAR(*power, 0.4f, 0.01f);
    EXPECT_NEAR(main().controlSetPowerLastPower, 0.4f, 0.01f);
}

TEST_F(HandControlsTest, PowerFlickStrikesAtThePeakWhenFlickedBackAndNotWhenLetGoHalfway) {
    Start(MODE_TYPE::VS_HUMAN, CONTROLS::POWER_FLICK);
    AimUpTheTable();
    const auto at = [this](float v) {
        return SliderPoint(control_paths::kPowerFlickSlider, v, 0.0f, 500.0f, true);
    };
    const auto halfway = StrikePowerOf([&] {
        game().input.Press(0, at(0.0f));
        RunFrameWatchingTheStrike();
        MoveFinger(at(0.0f), at(0.8f), 8);
        MoveFinger(at(0.8f), at(0.5f), 3);
        game().input.Release(0);
        RunFrameWatchingTheStrike();
    });
    EXPECT_FALSE(halfway);
    EXPECT_EQ(main().strikePowerVal, 0.0f);
    const auto flicked = StrikePowerOf([&] {
        game().input.Press(0, at(0.0f));
        RunFrameWatchingTheStrike();
        MoveFinger(at(0.0f), at(0.8f), 8);
        MoveFinger(at(0.8f), at(0.0f) + Vec2{0.0f, 40.0f}, 2);
        game().input.Release(0);
        RunFrameWatchingTheStrike();
    });
    ASSERT_TRUE(flicked);
    EXPECT_NEAR(*flicked, 0.8f, 0.01f);
}

// The cue drawn back 0.9 of the way and pushed through: at once it strikes at the peak, taking a
// second or more it strikes at half; let go with the cue still back, it strikes nothing.
TEST_F(HandControlsTest, HitWithCueStrikesByThePullAndTheSpeedOfTheStroke) {
    const struct {
        const char* what;
        int forwardFrames;
        float endPull;  // where the finger lifts, as a pull; 0 pushes the cue back to the ball
        std::optional<float> power;
    } cases[] = {{"pushed through at once", 1, 0.0f, 0.9f},
                 {"pushed through over a second", 61, 0.0f, 0.45f},
                 {"let go near the ball", 3, 0.2f, 0.9f / 2.0f},
                 {"let go still drawn back", 3, 0.4f, std::nullopt}};
    for (const auto& c : cases) {
        Start(MODE_TYPE::VS_HUMAN, CONTROLS::DRAG_CUE);
        AimUpTheTable();
        const Vec3 onCue =
            main().cueParentObjTransform->position() - 4.0f * main().cueParentObjTransform->forward();
        const Vec2 start = game().ScreenPointOf(onCue);
        const float pixelsPerPull = 70.0f * kScreenMul;
        const Vec2 drawn = start - Vec2{0.0f, 0.9f * pixelsPerPull};
        const Vec2 end = start - Vec2{0.0f, c.endPull * pixelsPerPull};
        const auto power = StrikePowerOf([&] {
            game().input.Press(0, start);
            RunFrameWatchingTheStrike();
            EXPECT_TRUE(main().settingPowerNow) << c.what;
            MoveFinger(start, drawn, 6);
            MoveFinger(drawn, end, c.forwardFrames);
            if (main().settingPowerNow) {
                game().input.Release(0);
                RunFrameWatchingTheStrike();
            } else {
                game().input.Release(0);
                game().RunFrames(1);
            }
        });
        ASSERT_EQ(power.has_value(), c.power.has_value()) << c.what;
        // A release strikes at the peak slowed by how long the cue took coming forward.
        if (c.power && c.endPull > 0.0f) {
            EXPECT_NEAR(*power, game::DragCueStrikePower(0.9f, 2.0f / 60.0f), 0.02f) << c.what;
        } else if (c.power) {
            EXPECT_NEAR(*power, *c.power, 0.02f) << c.what;
        }
        harness.reset();
    }
}

TEST_F(HandControlsTest, ATouchThatStartsOnAButtonNeverAims) {
    Start(MODE_TYPE::VS_HUMAN);
    const float before = main().inputToRotTarget.x;
    game().Drag(game().ScreenCentre(game::control_paths::kSpinBtn), {15.0f, 0.0f}, 20);
    game().RunFrames(30);
    EXPECT_EQ(main().inputToRotTarget.x, before);
    EXPECT_FALSE(main().spinSetOn);
    // The same drag on the table turns it.
    game().Drag(kMiddle, {15.0f, 0.0f}, 20);
    EXPECT_GT(main().inputToRotTarget.x, before + 5.0f);
}

TEST_F(HandControlsTest, ATapOnABallTurnsTheCueOntoItAndALongPressDoesNot) {
    Start(MODE_TYPE::VS_HUMAN);
    constexpr int kBlue = 19;
    const Vec2 blue = game().ScreenPointOf(game().BallPosition(kBlue));
    const Vec3 toBlue = game().BallPosition(kBlue) - game().BallPosition(0);
    const float yawToBlue = glm::degrees(std::atan2(toBlue.x, toBlue.z));
    const auto offBlue = [&] {
        return std::abs(engine::ShortWayDelta(main().cueParentObjTransform->eulerAngles().y, yawToBlue));
    };
    // Held for 0.3 s: not a tap.
    game().input.Press(0, blue);
    game().RunFrames(18);
    game().input.Release(0);
    game().RunFrames(1);
    EXPECT_GT(offBlue(), 1.0f);
    game().input.Press(0, blue);
    game().RunFrames(6);
    game().input.Release(0);
    game().RunFrames(1);
    EXPECT_LT(offBlue(), 0.5f);
}

// The cue ball picked up with the place-cue button and dragged across the view (aimed straight up
// the table, so a drag to the right moves it toward +x and a drag up toward the black).
TEST_F(HandControlsTest, BallInHandStaysInTheDAndClearOfTheBalls) {
    const struct {
        const char* what;
        MODE_TYPE mode;
        Vec2 step;
        std::function<void(const Vec3&)> check;
    } cases[] = {
        {"toward the black: stops on the baulk line",
         MODE_TYPE::VS_HUMAN,
         {0.0f, 30.0f},
         [](const Vec3& p) { EXPECT_NEAR(p.z, -20.108f, 1e-3f); }},
        {"sideways: stops on the arc",
         MODE_TYPE::VS_HUMAN,
         {30.0f, 0.0f},
         [](const Vec3& p) {
             EXPECT_NEAR(glm::length(Vec2{p.x, p.z + 20.108f}), 5.75f, 1e-3f);
         }},
        {"back and aside: on the arc behind the line",
         MODE_TYPE::VS_HUMAN,
         {-20.0f, -30.0f},
         [](const Vec3& p) {
             EXPECT_NEAR(glm::length(Vec2{p.x, p.z + 20.108f}), 5.75f, 1e-3f);
             EXPECT_LT(p.z, -20.108f);
         }},
        {"onto the brown: touching it, on its right",
         MODE_TYPE::VS_HUMAN,
         {-6.0f, 0.0f},
         [](const Vec3& p) {
             EXPECT_NEAR(glm::length(Vec2{p.x, p.z + 20.108f}), 1.02f, 1e-3f);
             EXPECT_GT(p.x, 0.0f);
         }},
        {"practice: up to the top cushion",
         MODE_TYPE::PRACTICE,
         {0.0f, 8.0f},
         [](const Vec3& p) { EXPECT_NEAR(p.z, 33.35f, 1e-3f); }},
    };
    for (const auto& c : cases) {
        Start(c.mode);
        AimUpTheTable();
        game().ClearTableBut({c.mode == MODE_TYPE::PRACTICE ? 0 : 18});
        game().Click(control_paths::kPlaceCueBtn);
        ASSERT_TRUE(main().bBallInHand) << c.what;
        // Low on the screen, so no drag reaches its top fifth, where drags go finely; lifted and
        // dragged again, as a hand does across a long way.
        for (int drag = 0; drag < 6; ++drag) game().Drag({640.0f, 80.0f}, c.step, 60);
        const Vec3 placed = game().BallPosition(0);
        c.check(placed);
        EXPECT_NEAR(placed.y, game::SharedConstants::CUEBALL_START_POS.y, 1e-4f) << c.what;
        EXPECT_EQ(main().cueParentObjTransform->position(), placed) << c.what;
        game().Click(game::ui_paths::kInGameOkBtn);
        EXPECT_FALSE(main().bBallInHand) << c.what;
        harness.reset();
    }
}

TEST_F(HandControlsTest, OkIsRefusedWhileTheCueBallLiesInABall) {
    Start(MODE_TYPE::VS_HUMAN);
    game().Click(control_paths::kPlaceCueBtn);
    const Vec3 cueBall = game().BallPosition(0);
    // Put there between two frames, before the placing can push the cue ball clear.
    game().PlaceBall(18, {cueBall.x + 0.3f, cueBall.z});
    main().OnClickPlaceBallOkBtn();
    EXPECT_TRUE(main().bBallInHand);
    EXPECT_TRUE(main().okBtnObj->activeSelf());
}

// In practice the cue ball may go right up to a pocket; while it is in hand nothing may take it in.
TEST_F(HandControlsTest, ACueBallInHandAtAPocketsMouthStaysOnTheCloth) {
    Start(MODE_TYPE::PRACTICE);
    game().ClearTableBut({});
    game().Click(control_paths::kPlaceCueBtn);
    main().currentCueBallTrans->SetPosition({16.42f, game::SharedConstants::CUEBALL_START_POS.y, 33.35f});
    game().RunFrames(2 * GameHarness::kFramesPerSecond);
    EXPECT_FALSE(main().cueBallPotted);
    EXPECT_NEAR(game().BallPosition(0).y, game::SharedConstants::CUEBALL_START_POS.y, 1e-4f);
    EXPECT_NEAR(game().BallPosition(0).z, 33.35f, 1e-4f);
}

TEST_F(HandControlsTest, TheCameraReachesEachViewBlendsItsProjectionAndHoldsBehindThePromotion) {
    Start(MODE_TYPE::VS_HUMAN);
    ASSERT_EQ(main().camObjTrans->parent(), main().camParentObjInGameTransform);
    EXPECT_LT(glm::distance(main().camObjTrans->localPosition, Vec3{0.0f, 2.0f, -31.0f}), 0.05f);
    game().Click(control_paths::kCameraBtn);
    EXPECT_EQ(main().cameraMode, CAMERA_MODE::TOP);
    game().RunFrames(15);
    // A quarter of a second into its half second the projection is part of the way there.
    const float blended = main().camObjCam->projectionMatrix()[0][0];
    EXPECT_LT(blended, main().mtrP[0][0] - 0.2f * (main().mtrP[0][0] - main().mtrO[0][0]));
    EXPECT_GT(blended, main().mtrO[0][0] + 0.2f * (main().mtrP[0][0] - main().mtrO[0][0]));
    game().RunFrames(2 * GameHarness::kFramesPerSecond);
    EXPECT_EQ(main().camObjCam->projectionMatrix(), main().mtrO);
    EXPECT_EQ(main().camObjTrans->parent(), main().camParentObjTopTransform);
    EXPECT_LT(glm::length(main().camObjTrans->localPosition), 0.01f);
    game().Click(control_paths::kCameraBtn);
    EXPECT_EQ(main().cameraMode, CAMERA_MODE::NORMAL);
    game().RunFrames(6 * GameHarness::kFramesPerSecond);
    EXPECT_EQ(main().camObjCam->projectionMatrix(), main().mtrP);
    EXPECT_LT(glm::distance(main().camObjTrans->localPosition, Vec3{0.0f, 2.0f, -31.0f}), 0.05f);
    main().CameraSwitchMode(CAMERA_MODE::AI);
    // Behind the promotion popup the camera holds still; once it closes the flight goes on.
    game::NewGamePromo::a = true;
    const Vec3 held = main().camObjTrans->localPosition;
    game().RunFrames(GameHarness::kFramesPerSecond);
    EXPECT_EQ(main().camObjTrans->localPosition, held);
    game::NewGamePromo::a = false;
    game().RunFrames(2 * GameHarness::kFramesPerSecond);
    EXPECT_EQ(main().camObjTrans->parent(), main().camParentObjAITransform);
    EXPECT_LT(glm::length(main().camObjTrans->localPosition), 0.01f);
}

TEST_F(HandControlsTest, TheBlurComesInBehindAPanelAndGoesOff) {
    Start(MODE_TYPE::VS_HUMAN);
    main().BlurGameView(true);
    game().RunFrames(30);
    EXPECT_TRUE(main().camBlurComp->enabled());
    EXPECT_EQ(main().camBlurComp->downsample, 2);
    EXPECT_FLOAT_EQ(main().camBlurComp->blurSize, 5.0f);
    main().BlurGameView(false);
    game().RunFrames(70);
    EXPECT_FALSE(main().camBlurComp->enabled());
}

TEST_F(HandControlsTest, DesktopKeysPauseChangeTheViewNudgeTheAimAndStrike) {
    Start(MODE_TYPE::VS_HUMAN, CONTROLS::SET_POWER);
    const auto press = [this](std::initializer_list<engine::Key> keys) {
        for (engine::Key key : keys) game().input.PressKey(key);
        game().RunFrames(1);
        for (engine::Key key : keys) game().input.ReleaseKey(key);
        game().RunFrames(1);
    };
    const float aim = main().inputToRotTarget.x;
    press({engine::Key::Right});
    EXPECT_NEAR(main().inputToRotTarget.x, aim + 0.1f, 1e-4f);
    press({engine::Key::LeftShift, engine::Key::Left});
    EXPECT_NEAR(main().inputToRotTarget.x, aim - 0.9f, 1e-4f);
    press({engine::Key::Tab});
    EXPECT_EQ(main().cameraMode, CAMERA_MODE::TOP);
    press({engine::Key::Tab});
    EXPECT_EQ(main().cameraMode, CAMERA_MODE::NORMAL);
    press({engine::Key::Space});
    game().RunFrames(GameHarness::kFramesPerSecond);
    EXPECT_TRUE(main().bGamePaused);
    press({engine::Key::Space});
    game().RunFrames(GameHarness::kFramesPerSecond);
    EXPECT_FALSE(main().bGamePaused);
    const int strikes = main().strikeCount;
    press({engine::Key::Return});
    EXPECT_EQ(main().strikeCount, strikes + 1);
}

}  // namespace
