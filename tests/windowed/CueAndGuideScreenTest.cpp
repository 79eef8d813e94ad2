// The cue, the aiming guide and the spin control in a real window, as a player sees them before a
// practice shot: pictures are written to the test's temporary folder to be looked at, and the aim
// line shows lighter than the cloth beside it.
#include <gtest/gtest.h>

#include "game/core/MainScript.h"
#include "tests/windowed/GameWindowTest.h"

namespace {

constexpr engine::PixelSize kSize{1280, 720};

class CueAndGuideScreenTest : public GameWindowTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenGame(kSize, "Tavrin cue test")); }
};

TEST_F(CueAndGuideScreenTest, TheCueTheGuideAndTheSpinBallBeforeAPracticeShot) {
    ASSERT_NO_FATAL_FAILURE(StartFrame(game::MatchChoice(game::MODE_TYPE::PRACTICE, 0, 0)));
    game::MainScript& main = *game::MainScript::instance;
    if (main.bBallInHand) main.OnClickPlaceBallOkBtn();
    // The normal view's place behind the cue ball, which the camera modes will fly it to.
    main.camObjTrans->SetParent(main.camParentObjInGameTransform, false);
    main.camObjTrans->localPosition = {0.0f, 2.0f, -0.5f * main.camParentRotValueY - main.camDistance};
    main.camObjTrans->localRotation = engine::kIdentityRotation;
    // A cut to the left of the red the opening aim points at, so both direction lines show, seen
    // from higher up, the title out of the way.
    main.inputToRotTarget.x += 1.5f;
    main.inputToRotValue.y = 50.0f;
    main.gameNameTargetPos = 1.0f;
    RunFrames(60);
    const engine::ImageData aim = Picture("tavrin_cue_and_guide.png");
    const engine::Vec3 cueBall = main.currentCueBallTrans->position();
    const engine::Vec3 along = main.cueParentObjTransform->forward();
    const engine::Vec3 onLine = cueBall + along * 4.0f;
    const engine::Vec3 beside =
        onLine + main.cueParentObjTransform->right() * 0.6f - engine::Vec3{0, 0.5f, 0};
    EXPECT_GT(BrightnessAt(aim, onLine), BrightnessAt(aim, beside) + 60);

    // Close over the ring, where the guide meets the red.
    const engine::Vec3 ring = main.guideColRingTransform->position();
    main.camObjTrans->SetParent(nullptr, false);
    main.camObjTrans->SetPosition(ring + engine::Vec3{-3.0f, 7.0f, -7.0f});
    main.camObjTrans->LookAt(ring);
    Picture("tavrin_guide_close.png");
    main.camObjTrans->SetParent(main.camParentObjInGameTransform, false);
    main.camObjTrans->localPosition = {0.0f, 2.0f, -0.5f * main.camParentRotValueY - main.camDistance};
    main.camObjTrans->localRotation = engine::kIdentityRotation;

    main.OnClickSpinBtn();
    main.inputValues = {-6.0f, 10.0f};
    RunFrames(40);
    main.inputValues = engine::Vec2(0.0f);
    Picture("tavrin_spin_control.png");
    main.OnClickSpinBtn();
    RunFrames(30);

    main.HitTheBall(0.35f);
    RunFrames(20);
    Picture("tavrin_cue_put_away.png");
}

}  // namespace
