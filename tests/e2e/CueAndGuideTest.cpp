// The cue, the aiming guide, the strike and the spin control with the real game: the guide's
// prediction is where the first contact happens, its colour follows the ball on, the strike keeps to
// its moment, and the cue glides away and fades.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/math/Angles.h"
#include "engine/math/Rotation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/control/ControlPaths.h"
#include "game/core/MainScript.h"
#include "tests/e2e/TableInPlay.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using game::GUIDE_TYPE;
using game::MainScript;
using game::MODE_TYPE;
using support::GameHarness;

using e2e::kBlack;
using e2e::kRed;
using e2e::kYellow;
// The cue ball and the object ball stand this far apart on the table's long axis.
constexpr float kApart = 10.0f;

// A new match on a table with the cue ball at (0, −10) and only `numbers` on it, the first at the
// centre.
class CueAndGuideTest : public ::testing::Test {
protected:
    // May be called again within a test: the previous game is destroyed first, so a reference
    // taken from main() before the call is dead after it. `numbers` must not be empty, since its
    // first entry is read. A failed ASSERT here leaves only Start, not the test that called it.
    void Start(MODE_TYPE mode, std::initializer_list<int> numbers) {
        harness.reset();
        harness.emplace(support::AtMenu());
        ASSERT_TRUE(game().StartMatch(game::MatchChoice(mode, 0, 0)));
        game().ClearTableBut(numbers);
        game().PlaceBall(*numbers.begin(), {0.0f, 0.0f});
        game().PlaceBall(0, {0.0f, -kApart});
        // The ball was moved directly, so the cue's parent is moved to it by hand before the frame
        // below runs.
        main().cueParentObjTransform->SetPosition(game().BallPosition(0));
        game().RunFrames(1);
    }
    MainScript& main() const { return game().Main(); }
    // The aim turned to `yaw` and the guide recomputed for it.
    void Aim(float yaw) {
        // Target and current value are set together, so no gap is left between them and a single
        // frame gives the guide for exactly this yaw.
        main().inputToRotTarget.x = main().inputToRotValue.x = yaw;
        game().RunFrames(1);
    }
    bool Active(const engine::Transform* part) const { return part->gameObject().activeSelf(); }
    float AlphaOfSelectedCue() const {
        const auto& stick = *main().cuesObjArray[game::SaveSystem::saveData.selectedCue[0]];
        return stick.GetComponent<engine::MeshRenderer>()->sharedMaterial->GetFloat("_AlphaVal");
    }

    GameHarness& game() { return *harness; }
    // main() is const and so picks this overload, yet the MainScript it returns can still be
    // changed by the tests.
    const GameHarness& game() const { return *harness; }

    // Empty until Start has run; game() and main() must not be used before that.
    std::optional<GameHarness> harness;
};

TEST_F(CueAndGuideTest, TheFirstContactHappensWhereTheRingWasDrawnAndTheBallLeavesAlongTheGuidesLine) {
    for (const float cut : {0.0f, 10.0f, 25.0f, 40.0f, 55.0f}) {
        SCOPED_TRACE(cut);
        Start(MODE_TYPE::PRACTICE, {kRed});
        // The aim passes the object ball's centre at sin(cut) ball widths.
        const float yaw = glm::degrees(std::asin(std::sin(glm::radians(cut)) / kApart));
        // For a 40 degree cut the offset is sin 40 = 0.643 ball widths, so the yaw is
        // asin(0.0643), about 3.7 degrees. The centres are one width apart at contact, which makes
        // the line between them lie 40 degrees off the aim.
        Aim(yaw);
        // The ring, the line and the ball's place are copied before the strike, because they are
        // compared with what happens once the balls have moved.
        const Vec3 ring = main().guideColRingTransform->position();
        const Vec3 objectLine = main().guideDirTargetTrans->forward();
        const Vec3 objectBall = game().BallPosition(kRed);
        EXPECT_NEAR(glm::distance(ring, objectBall), 1.0f, 0.01f);
        EXPECT_NEAR(main().guideTempAngle, cut, 0.5f);
        game().Strike(yaw, 0.3f);
        ASSERT_TRUE(main().checkFixedUpdateBallTouch);
        ASSERT_TRUE(game().RunUntil([&] { return main().firstBallTouched; }, 120, "the first contact"));
        // Played a little short of the ring, on the aim's line.
        const Vec3 cueBall = game().BallPosition(0);
        EXPECT_LT(glm::distance(cueBall, ring), 0.5f);
        const Vec3 velocity = main().balls[0].rb->velocity();
        EXPECT_LT(engine::AngleBetween(velocity, objectLine), 0.5f);
    }
}

TEST_F(CueAndGuideTest, TheCueBallsLineRunsAlongTheCentresOnAFullBallAndSquareOffOnACut) {
    Start(MODE_TYPE::PRACTICE, {kRed});
    Aim(0.0f);
    EXPECT_LT(engine::AngleBetween(main().guideDirCueBallTrans->forward(), {0.0f, 0.0f, 1.0f}), 0.1f);
    // A 30 degree cut: sin 30 / 10 = 0.05, a yaw of about 2.9 degrees.
    Aim(glm::degrees(std::asin(std::sin(glm::radians(30.0f)) / kApart)));
    EXPECT_NEAR(engine::AngleBetween(main().guideDirCueBallTrans->forward(), main().lastTargetVector), 90.0f,
                0.1f);
}

TEST_F(CueAndGuideTest, SideSpinThrowsTheObjectBallsLineSixDegrees) {
    Start(MODE_TYPE::PRACTICE, {kRed});
    // Set before Aim, whose frame recomputes the guide with this spin.
    main().spinValues = {-1.0f, 0.0f};
    Aim(0.0f);
    const Vec3 thrown = main().lastTargetVector;
    EXPECT_NEAR(engine::AngleBetween(thrown, {0.0f, 0.0f, 1.0f}), 6.0f, 0.05f);
    // The angle above has no sign, so the side of the throw is checked apart: spin of −1 sends the
    // line towards −x.
    EXPECT_LT(thrown.x, 0.0f);
}

TEST_F(CueAndGuideTest, TheGuideTurnsRedOnABallThatMayNotBeHitFirst) {
    // With 1 on, the red may be hit and the yellow may not; with 99 on, the black may be hit and
    // the red may not. In practice the same yellow with 1 on leaves the guide white.
    const struct {
        MODE_TYPE mode;
        int aimedAt;
        int ballOn;
        bool red;
    } cases[] = {{MODE_TYPE::VS_HUMAN, kYellow, 1, true},
                 {MODE_TYPE::VS_HUMAN, kRed, 1, false},
                 {MODE_TYPE::VS_HUMAN, kBlack, 99, false},
                 {MODE_TYPE::VS_HUMAN, kRed, 99, true},
                 {MODE_TYPE::PRACTICE, kYellow, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ball " << c.aimedAt << " with " << c.ballOn << " on");
        Start(c.mode, {c.aimedAt});
        // Set after Start, which begins a new match, and before Aim, whose frame picks the colour.
        main().snookerTargetBall = c.ballOn;
        Aim(0.0f);
        EXPECT_EQ(main().bGuideLineIsRed, c.red);
        const Vec4 expected = c.red ? main().guideRedColor : main().guideWhiteColor;
        EXPECT_EQ(main().guideMainLineRenderer->sharedMaterial->color(), expected);
        EXPECT_EQ(main().guideColRingRenderer->sharedMaterial->color(), expected);
        EXPECT_EQ(main().guideDirTargetRenderer->sharedMaterial->color(), expected);
        // The cue ball's own line stays out of the warning: it is not red even in the cases where
        // the other three parts are.
        EXPECT_NE(main().guideDirCueBallRenderer->sharedMaterial->color(), main().guideRedColor);
    }
}

TEST_F(CueAndGuideTest, EachGuideTypeShowsItsPartsAndMedNeverShowsTheDirectionLines) {
    const struct {
        GUIDE_TYPE type;
        bool lines, directions;
        float cueBallLength, targetLength;
    } cases[] = {{GUIDE_TYPE::NO, false, false, 0.0f, 0.0f},
                 {GUIDE_TYPE::MED, true, false, 0.0f, 0.0f},
                 {GUIDE_TYPE::FULL, true, true, 1.6f, 4.0f},
                 {GUIDE_TYPE::LONG, true, true, 4.0f, 10.0f}};
    Start(MODE_TYPE::PRACTICE, {kRed});
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        game::SaveSystem::saveData.guideType = c.type;
        main().ShowGuideWithType(c.type);
        Aim(0.0f);
        EXPECT_EQ(Active(main().guideMainLineTransform), c.lines);
        EXPECT_EQ(Active(main().guideColRingTransform), c.lines);
        EXPECT_EQ(Active(main().guideDirCueBallTrans), c.directions);
        EXPECT_EQ(Active(main().guideDirTargetTrans), c.directions);
        EXPECT_EQ(main().guideColRingMeshTrans->localScale, Vec3(1.5f, 1.5f, 1.0f));
        EXPECT_FLOAT_EQ(main().guideDirCueBallScalerTrans->localPosition.z, 0.45f);
        // The lengths of the NO and MED rows are placeholders and are not compared, as those types
        // hide both direction lines.
        if (!c.directions) continue;
        EXPECT_FLOAT_EQ(main().guideDirCueBallScalerTrans->localScale.z, c.cueBallLength);
        EXPECT_FLOAT_EQ(main().guideDirTargetScalerTrans->localScale.z, c.targetLength);
    }
    // The aim line reaches the ring's edge.
    EXPECT_NEAR(main().guideMainLineTransform->localScale.z, kApart - 1.0f - 0.45f, 0.01f);
}

TEST_F(CueAndGuideTest, AStrikeAtHalfPowerSendsTheCueBallOffAtFiftyAlongTheAim) {
    Start(MODE_TYPE::PRACTICE, {kRed});
    // At 20 degrees the aim passes the red's centre at 10 × sin 20, about 3.4 ball widths, far
    // more than the one width at which the balls would touch.
    game().Strike(20.0f, 0.5f);
    const Vec3 velocity = main().currentCueBallRBody->velocity();
    EXPECT_NEAR(glm::length(velocity), 50.0f, 1e-3f);
    EXPECT_LT(engine::AngleBetween(velocity, engine::ForwardAtYaw(20.0f)), 0.01f);
    EXPECT_EQ(main().strikeCount, 1);
    // Nothing in the line: no contact is armed.
    EXPECT_FALSE(main().checkFixedUpdateBallTouch);
}

TEST_F(CueAndGuideTest, AStrikeIsRefusedWhileTheBallsRunBeforeTheTossWithABallInHandAndAfterTheFrame) {
    const struct {
        const char* when;
        void (*set)(MainScript&);
    } cases[] = {{"balls running", [](MainScript& m) { m.bBallIsStanding = false; }},
                 {"before the toss", [](MainScript& m) { m.bTossDone = false; }},
                 {"ball in hand", [](MainScript& m) { m.bBallInHand = true; }},
                 {"frame over", [](MainScript& m) { m.bGameComplete = true; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Start(MODE_TYPE::PRACTICE, {kRed});
        const int strikes = main().strikeCount;
        // Each case spoils one condition of a freshly started match, so a refusal can be put down
        // to that condition alone.
        c.set(main());
        main().HitTheBall(1.0f);
        EXPECT_EQ(main().strikeCount, strikes);
        EXPECT_EQ(main().currentCueBallRBody->velocity(), Vec3(0.0f));
        EXPECT_FALSE(main().checkFixedUpdateBallTouch);
    }
}

TEST_F(CueAndGuideTest, ASecondStrikeNeverRelaunchesARunningShot) {
    Start(MODE_TYPE::PRACTICE, {kRed});
    game().Strike(0.0f, 0.2f);
    game().RunFrames(3);
    const Vec3 running = main().currentCueBallRBody->velocity();
    main().HitTheBall(1.0f);
    EXPECT_EQ(main().strikeCount, 1);
    // Exact equality holds because no frame runs between reading the velocity and this check; a
    // step in between could slow the ball.
    EXPECT_EQ(main().currentCueBallRBody->velocity(), running);
}

TEST_F(CueAndGuideTest, AContactIsArmedOnlyOnTheBallTheGuideShowed) {
    Start(MODE_TYPE::PRACTICE, {kRed, kBlack});
    game().PlaceBall(kBlack, {10.0f, 10.0f});
    Aim(0.0f);
    // Object balls are stored from index 0, so ball n is balls[n − 1].
    ASSERT_EQ(main().guideFirstHitObj, main().balls[kRed - 1].gObj);
    // Another ball put in the line after the guide last looked.
    game().PlaceBall(kBlack, {0.0f, -5.0f});
    // No frame has run since the black was moved, so the guide still names the red while the
    // black, 5 away, is now first in the line. The two disagree and the contact stays unarmed.
    main().HitTheBall(0.4f);
    EXPECT_FALSE(main().checkFixedUpdateBallTouch);
}

TEST_F(CueAndGuideTest, TheCueFadesAfterTheStrikeAndIsOpaqueAgainWhenBroughtBack) {
    Start(MODE_TYPE::PRACTICE, {kRed});
    game::MainScript& m = main();
    engine::GameObject& stick = *m.cuesObjArray[game::SaveSystem::saveData.selectedCue[0]];
    ASSERT_TRUE(stick.activeSelf());
    EXPECT_FLOAT_EQ(AlphaOfSelectedCue(), 1.0f);
    game().Strike(0.0f, 0.1f);
    // One and a half seconds, long enough for the cue to glide off, fade out and be switched off.
    game().RunFrames(GameHarness::kFramesPerSecond * 3 / 2);
    EXPECT_FALSE(stick.activeSelf());
    EXPECT_FLOAT_EQ(AlphaOfSelectedCue(), 0.0f);

    // The settlement brings the cue back for the next shot; put away again, it is brought back
    // halfway through its fade.
    ASSERT_TRUE(game().RunUntilRest());
    game().RunFrames(5);
    EXPECT_TRUE(stick.activeSelf());
    m.ToggleSelectedCue(false);
    // Waits for a fade that is under way but not finished, so that the cue is brought back from a
    // half-transparent state.
    ASSERT_TRUE(
        game().RunUntil([&] { return m.cueFadeOutStarted && AlphaOfSelectedCue() < 0.7f; }, 180, "the fade"));
    m.ToggleSelectedCue(true);
    EXPECT_TRUE(stick.activeSelf());
    EXPECT_FLOAT_EQ(AlphaOfSelectedCue(), 1.0f);
    EXPECT_FLOAT_EQ(stick.GetComponent<engine::MeshRenderer>()->sharedMaterial->GetColor("_InnerColor").a,
                    1.0f);
    // A further second shows that the interrupted fade was dropped: had it run on, the cue would
    // be transparent or hidden by now.
    game().RunFrames(GameHarness::kFramesPerSecond);
    EXPECT_TRUE(stick.activeSelf());
    EXPECT_FLOAT_EQ(AlphaOfSelectedCue(), 1.0f);
}

TEST_F(CueAndGuideTest, TheSpinPointStopsAtTheRimAndItsSpinOutlastsTheControl) {
    Start(MODE_TYPE::PRACTICE, {kRed});
    game::MainScript& m = main();
    game().Click(game::control_paths::kSpinBtn);
    ASSERT_TRUE(m.spinSetOn);
    EXPECT_TRUE(game().Find(game::control_paths::kSpinControlGroup).activeSelf());
    // The push is held for three frames and then zeroed, so that nothing moves the point while it
    // is checked.
    m.inputValues = {30.0f, 0.0f};
    game().RunFrames(3);
    m.inputValues = Vec2(0.0f);
    // The rim is 100 from the centre. The small point on the button shows the same place at a
    // sixth of the scale, about 16.7.
    EXPECT_LT(glm::distance(m.spinSetThumbRectTrans->anchoredPosition, Vec2(100.0f, 0.0f)), 1e-3f);
    EXPECT_LT(glm::distance(m.spinThumbInsideBtnRectTrans->anchoredPosition, Vec2(100.0f / 6.0f, 0.0f)),
              1e-3f);
    // The spin's sign is opposite to the point's side: a point at the right rim gives −1, while
    // the cue's offset keeps the side and is a third at the rim.
    EXPECT_LT(glm::distance(m.spinValues, Vec2(-1.0f, 0.0f)), 1e-5f);
    EXPECT_LT(glm::distance(m.spinCuePos, Vec2(1.0f / 3.0f, 0.0f)), 1e-5f);
    game().RunFrames(30);
    game().Click(game::control_paths::kSpinControlOkBtn);
    EXPECT_FALSE(m.spinSetOn);
    // The group is not expected to vanish with the click; it is given half a second's worth of
    // frames or so to close.
    game().RunFrames(30);
    EXPECT_FALSE(game().Find(game::control_paths::kSpinControlGroup).activeSelf());
    EXPECT_LT(glm::distance(m.spinValues, Vec2(-1.0f, 0.0f)), 1e-5f);
    // Closing the control kept the spin; this reset is what clears both the spin and the cue's
    // offset.
    m.ResetSpinSetUI();
    EXPECT_EQ(m.spinValues, Vec2(0.0f));
    EXPECT_EQ(m.spinCuePos, Vec2(0.0f));
}

}  // namespace
