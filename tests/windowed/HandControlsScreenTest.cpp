// The hand controls in a real window, as a player sees them: each scheme's meter by the edge of the
// player's hand, a left-handed layout, the view from above and the cue ball in hand in the D.
// Pictures are written to the test's temporary folder to be looked at; the shown meter is gold on
// navy where it stands and the hidden one is nowhere.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/control/ControlPaths.h"
#include "game/core/MainScript.h"
#include "tests/windowed/GameWindowTest.h"

namespace {

using game::CONTROLS;

constexpr engine::PixelSize kSize{1280, 720};

class HandControlsScreenTest : public GameWindowTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenGame(kSize, "Tavrin hand controls test")); }
    // The pixel `offset` pixels from the centre of the UI element at `path`.
    engine::Rgba8 PixelOf(const engine::ImageData& image, const char* path, engine::Vec2 offset = {}) const {
        const engine::Vec2 pixel = ScreenCentre(path) + offset;
        return PixelAt(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // A practice frame with the player's scheme and hand, the cue ball in hand where it was racked.
    void StartPractice(CONTROLS scheme, game::HAND_MODE hand) {
        ASSERT_NO_FATAL_FAILURE(RunUntilLoaded());
        game::SaveSystem::saveData.controlMode = {scheme, scheme};
        game::SaveSystem::saveData.handMode = {hand, hand};
        ASSERT_NO_FATAL_FAILURE(StartFrame(game::MatchChoice(game::MODE_TYPE::PRACTICE, 0, 0)));
        ASSERT_TRUE(RunUntil([] { return game::MainScript::instance->bBallInHand; }));
    }
};

TEST_F(HandControlsScreenTest, BallInHandTheMetersTheTopViewAndALeftHand) {
    ASSERT_NO_FATAL_FAILURE(StartPractice(CONTROLS::DRAG_N_RELEASE, game::HAND_MODE::RIGHT));
    game::MainScript& main = *game::MainScript::instance;
    main.gameNameTargetPos = 1.0f;
    RunFrames(90);
    Picture("tavrin_ball_in_hand.png");
    main.OnClickPlaceBallOkBtn();
    RunFrames(90);
    const engine::ImageData dragRelease = Picture("tavrin_meter_drag_release.png");
    // The meter's well is dark navy, by the right edge (between its marks, below the help hand's path).
    const engine::Rgba8 well = PixelOf(dragRelease, game::control_paths::kDragReleaseSlider, {0.0f, -150.0f});
    EXPECT_LT(well.r + well.g + well.b, 150);
    EXPECT_GE(well.b, well.r);
    const auto scheme = [&](CONTROLS controls, game::HAND_MODE hand, const char* picture) {
        game::SaveSystem::saveData.controlMode = {controls, controls};
        game::SaveSystem::saveData.handMode = {hand, hand};
        main.SwitchControls();
        RunFrames(60);
        return Picture(picture);
    };
    const engine::ImageData setPower =
        scheme(CONTROLS::SET_POWER, game::HAND_MODE::RIGHT, "tavrin_meter_set_power.png");
    // Its fill stands full and gold at the start.
    const engine::Rgba8 fill = PixelOf(setPower, game::control_paths::kSetPowerFill);
    EXPECT_GT(fill.r, 180);
    EXPECT_GT(fill.r, fill.b + 90);
    scheme(CONTROLS::POWER_FLICK, game::HAND_MODE::RIGHT, "tavrin_meter_power_flick.png");
    const engine::ImageData left =
        scheme(CONTROLS::DRAG_N_RELEASE, game::HAND_MODE::LEFT, "tavrin_left_hand.png");
    const engine::Rgba8 leftWell = PixelOf(left, game::control_paths::kDragReleaseSlider, {0.0f, -150.0f});
    EXPECT_LT(engine->scenes.Find(game::control_paths::kDragReleaseSlider)
                  .GetComponent<engine::RectTransform>()
                  ->GetCanvasCorners()[0]
                  .x,
              640.0f);
    EXPECT_LT(leftWell.r + leftWell.g + leftWell.b, 150);
    main.OnClickCameraBtn();
    RunFrames(90);
    Picture("tavrin_top_view.png");
}

}  // namespace
