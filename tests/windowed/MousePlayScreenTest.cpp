// A frame's first shot played with nothing but the mouse, through the X server's own pointer as a
// player's hand moves it: the cue ball in hand dragged across the D and confirmed with OK, a drag
// that turns the aim, the wheel zooming, the spin set on the spin control, the view changed with Tab,
// and the drag-and-release meter pulled and let go, after which the cue ball rolls. Pictures of the
// ball in hand, the normal view and the view from above are written to the test's temporary folder
// to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "game/control/ControlPaths.h"
#include "game/core/MainScript.h"
#include "game/ui/UiPaths.h"
#include "tests/windowed/GameWindowTest.h"
#include "tests/windowed/XTestHand.h"

namespace {

using engine::Vec2;
using engine::Vec3;

namespace paths = game::control_paths;

constexpr engine::PixelSize kSize{1280, 720};
constexpr Vec2 kMiddle{640.0f, 360.0f};
// Low on the table, clear of the HUD and below the top fifth, where drags turn finely.
constexpr Vec2 kLow{640.0f, 120.0f};
// The D around the centre of the baulk line, where the cue ball in hand must stay.
constexpr Vec2 kDCentre{0.0f, -20.108f};
constexpr float kDRadius = 5.75f;
constexpr float kFastForward = 8.0f;
constexpr int kOpenAttempts = 5;

class MousePlayScreenTest : public GameWindowTest {
protected:
    // The pointer is the X server's, so the window must be on it: where the display refuses a
    // connection, SDL draws offscreen instead, and the window is opened again.
    void SetUp() override {
        std::string lastError;
        for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
            ASSERT_NO_FATAL_FAILURE(OpenGame(kSize, "Tavrin mouse test"));
            pointer.emplace();
            if (pointer->error().empty()) return;
            lastError = pointer->error();
            std::printf("%s: opening it again\n", lastError.c_str());
            pointer.reset();
            TearDown();
        }
        FAIL() << "no window on the X server in " << kOpenAttempts << " attempts: " << lastError;
    }

    // The button held from `from` to `to` in even steps a frame apart, then let go.
    void Drag(Vec2 from, Vec2 to, int steps) {
        pointer->MoveTo(from);
        RunFrames(1);
        pointer->Press();
        RunFrames(2);
        for (int step = 1; step <= steps; ++step) {
            pointer->MoveTo(from + (to - from) * (static_cast<float>(step) / steps));
            RunFrames(1);
        }
        pointer->Release();
        RunFrames(2);
    }
    void Click(const char* path) {
        pointer->MoveTo(ScreenCentre(path));
        RunFrames(1);
        pointer->Press();
        RunFrames(2);
        pointer->Release();
        RunFrames(2);
    }

    std::optional<XTestHand> pointer;
};

TEST_F(MousePlayScreenTest, TheMouseAlonePlacesTheBallAimsZoomsSpinsAndStrikes) {
    // Start-up and the toss wait in game time: fast-forwarded, they pass quickly.
    engine->clock.SetTimeScale(kFastForward);
    ASSERT_TRUE(
        RunUntil([] { return game::MainScript::instance && game::MainScript::instance->levelLoadingDone; }));
    game::MainScript& main = *game::MainScript::instance;
    game::SaveSystem::saveData.bShowHelp = false;
    game::SaveSystem::saveData.controlMode = {game::CONTROLS::DRAG_N_RELEASE, game::CONTROLS::DRAG_N_RELEASE};
    main.StartMatchWith(game::MatchChoice(game::MODE_TYPE::VS_HUMAN, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return main.bTossDone && main.bBallIsStanding && main.bBallInHand; }));
    engine->clock.SetTimeScale(1.0f);
    RunFrames(10);

    // The cue ball in hand, dragged to the side: it moves and stays in the D.
    const Vec3 racked = main.currentCueBallTrans->position();
    Drag(kLow, kLow + Vec2{-240.0f, 0.0f}, 12);
    const Vec3 placed = main.currentCueBallTrans->position();
    EXPECT_GT(glm::distance(placed, racked), 0.5f) << "the drag moved the cue ball";
    EXPECT_LE(glm::distance(Vec2{placed.x, placed.z}, kDCentre), kDRadius + 1e-3f);
    EXPECT_LE(placed.z, kDCentre.y + 1e-3f);
    Picture("tavrin_mouse_ball_in_hand.png");
    Click(game::ui_paths::kInGameOkBtn);
    ASSERT_FALSE(main.bBallInHand) << "OK took the mouse's click";
    ASSERT_TRUE(RunUntil([&] { return main.powerMeterActive; }));

    // A drag across the table turns the aim.
    const float aim = main.inputToRotTarget.x;
    Drag(kMiddle, kMiddle + Vec2{90.0f, 0.0f}, 6);
    EXPECT_GT(main.inputToRotTarget.x - aim, 0.5f) << "a drag to the right turns the aim";

    // The wheel toward the player draws the camera back.
    const float distance = main.camDistance;
    pointer->MoveTo(kMiddle);
    pointer->Wheel(-2);
    RunFrames(2);
    EXPECT_GT(main.camDistance, distance);
    EXPECT_LE(main.camDistance, 50.0f);

    // The spin control opened with its button, its point dragged low for a screw, closed with OK.
    Click(paths::kSpinBtn);
    ASSERT_TRUE(main.spinSetOn);
    Drag(kMiddle, kMiddle + Vec2{0.0f, -120.0f}, 6);
    EXPECT_LT(main.spinValues.y, -0.1f) << "the point went below the centre";
    Click(paths::kSpinControlOkBtn);
    ASSERT_FALSE(main.spinSetOn);
    ASSERT_TRUE(RunUntil([&] { return main.powerMeterActive; }));
    RunFrames(30);
    Picture("tavrin_mouse_normal_view.png");

    // Tab looks from above, and back.
    pointer->TapKey("Tab");
    ASSERT_TRUE(RunUntil([&] { return main.camObjCam->projectionMatrix() == main.mtrO; }));
    RunFrames(10);
    Picture("tavrin_mouse_top_view.png");
    pointer->TapKey("Tab");
    RunFrames(2);
    ASSERT_EQ(main.cameraMode, game::CAMERA_MODE::NORMAL);
    RunFrames(30);

    // The drag-and-release meter pulled down from its handle and let go: the cue ball is struck.
    const int strikes = main.strikeCount;
    const Vec2 handle = ScreenCentre(std::string(paths::kDragReleaseSlider) + "/Handle Slide Area/Handle");
    Drag(handle, handle + Vec2{0.0f, -300.0f}, 10);
    ASSERT_EQ(main.strikeCount, strikes + 1) << "letting the meter go struck";
    ASSERT_TRUE(RunUntil([&] { return glm::distance(main.currentCueBallTrans->position(), placed) > 2.0f; }));
}

}  // namespace
