// A break in a real window, as a player makes it: the aim at the pack with the guide drawn, the
// balls spreading after a full-power strike, and the table once they stand. Pictures are written to
// the test's temporary folder to be looked at; the guide shows over the cloth, and the strike
// visibly moves the pack.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "tests/windowed/GameWindowTest.h"

namespace {

constexpr engine::PixelSize kSize{1280, 720};

class BreakScreenTest : public GameWindowTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenGame(kSize, "Tavrin break test")); }
};

TEST_F(BreakScreenTest, TheAimWithTheGuideThenThePackSpreadingAfterAFullPowerBreak) {
    ASSERT_NO_FATAL_FAILURE(StartFrame(game::MatchChoice(game::MODE_TYPE::VS_HUMAN)));
    game::MainScript& main = *game::MainScript::instance;
    main.OnClickPlaceBallOkBtn();
    // Long enough for the cue to glide in and the camera to settle behind the cue ball.
    RunFrames(90);

    const engine::ImageData aim = Picture("tavrin_break_aim.png");
    const engine::Vec3 cueBall = main.currentCueBallTrans->position();
    const engine::Vec3 onLine = cueBall + main.cueParentObjTransform->forward() * 6.0f;
    const engine::Vec3 beside = onLine + main.cueParentObjTransform->right() * 0.8f;
    EXPECT_GT(BrightnessAt(aim, onLine), BrightnessAt(aim, beside) + 60) << "the guide's line over the cloth";

    const engine::Vec3 apex = main.balls[0].trans->position();
    main.HitTheBall(1.0f);
    ASSERT_TRUE(RunUntil([&] { return main.firstBallTouched; }));
    RunFrames(20);
    Picture("tavrin_break_spreading.png");
    ASSERT_TRUE(RunUntil([&] { return main.bBallIsStanding; }));
    RunFrames(60);
    Picture("tavrin_break_settled.png");
    EXPECT_GT(glm::distance(main.balls[0].trans->position(), apex), 1.0f) << "the red the cue ball met";
}

}  // namespace
