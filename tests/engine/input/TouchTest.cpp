// Touches as the game reads them, played frame by frame through the real frame loop.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/input/ScriptedFrames.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

// Length of one headless frame, narrowed to float because it is compared with a touch's float
// deltaTime.
constexpr float kFrame = static_cast<float>(engine::HeadlessWindow::kFrameSeconds);

using TouchTest = input_test::ScriptedFrames;

// What the only touch on the screen should read in one frame; delta is its movement since the
// frame before, not since the press.
struct Seen {
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

// One frame of a case: `play` feeds the script before the frame runs, and `seen` is compared with
// the input after it.
struct FrameStep {
    std::function<void(engine::ScriptedInput&)> play;
    std::optional<Seen> seen;  // nothing: no touch at all in that frame
};

// The cases share one game and run back to back, so each has to end with its finger lifted and a
// frame without a touch. Otherwise the leftover touch would show up in the first frame of the next
// case.
struct OneFingerCase {
    std::string name;
    std::vector<FrameStep> frames;
};

// Plays no event, for frames that show what the input does by itself: a resting finger turns
// Stationary, an ended touch disappears.
const auto kNothing = [](engine::ScriptedInput&) {};

std::vector<OneFingerCase> OneFingerCases() {
    return {
        {"DragThenHoldThenRelease",
         {{[](auto& s) {
               s.Press(0, {100, 200});
           },
           Seen{TouchPhase::Began, {100, 200}, {0, 0}}},
          {[](auto& s) {
               s.MoveBy(0, {10, 0});
           },
           Seen{TouchPhase::Moved, {110, 200}, {10, 0}}},
          {kNothing, Seen{TouchPhase::Stationary, {110, 200}, {0, 0}}},
          {[](auto& s) {
               // From (110, 200) a step of (-3, 4) gives (107, 204); the earlier 10 px must no
               // longer be part of the delta.
               s.MoveBy(0, {-3, 4});
           },
           Seen{TouchPhase::Moved, {107, 204}, {-3, 4}}},
          {[](auto& s) { s.Release(0); }, Seen{TouchPhase::Ended, {107, 204}, {0, 0}}},
          {kNothing, std::nullopt}}},
        // Steps between two frames add up; the frame shows where the finger ended up.
        {"SeveralMovesInOneFrame",
         {{[](auto& s) {
               s.Press(0, {50, 50});
           },
           Seen{TouchPhase::Began, {50, 50}, {0, 0}}},
          {[](auto& s) {
               s.MoveBy(0, {5, 0});
               s.MoveBy(0, {5, 5});
           },
           Seen{TouchPhase::Moved, {60, 55}, {10, 5}}},
          {[](auto& s) { s.Release(0); }, Seen{TouchPhase::Ended, {60, 55}, {0, 0}}},
          {kNothing, std::nullopt}}},
        {"MovedBackToWhereItWasIsStationary",
         {{[](auto& s) {
               s.Press(0, {50, 50});
           },
           Seen{TouchPhase::Began, {50, 50}, {0, 0}}},
          {[](auto& s) {
               // The phase comes from the net movement between frames: +8 and -8 cancel out, so
               // the touch counts as Stationary although two moves arrived.
               s.MoveBy(0, {8, 0});
               s.MoveBy(0, {-8, 0});
           },
           Seen{TouchPhase::Stationary, {50, 50}, {0, 0}}},
          {[](auto& s) { s.Release(0); }, Seen{TouchPhase::Ended, {50, 50}, {0, 0}}},
          {kNothing, std::nullopt}}},
        {"ReleaseMovesToWhereItLifted",
         {{[](auto& s) {
               s.Press(0, {20, 30});
           },
           Seen{TouchPhase::Began, {20, 30}, {0, 0}}},
          {[](auto& s) {
               // The last movement is not lost when the finger lifts in the same frame: Ended
               // carries it, with y at 30 + 12 = 42 and a delta of (0, 12).
               s.MoveBy(0, {0, 12});
               s.Release(0);
           },
           Seen{TouchPhase::Ended, {20, 42}, {0, 12}}},
          {kNothing, std::nullopt}}},
        // A tap quicker than a frame still shows its begin and its end.
        {"TapBetweenTwoFrames",
         {{[](auto& s) {
               // A touch shows one phase per frame, so Began comes first and the end waits for the
               // next frame, where no further event is needed to bring it out.
               s.Press(0, {300, 100});
               s.Release(0);
           },
           Seen{TouchPhase::Began, {300, 100}, {0, 0}}},
          {kNothing, Seen{TouchPhase::Ended, {300, 100}, {0, 0}}},
          {kNothing, std::nullopt}}},
        {"CanceledIsShownOnceLikeEnded",
         {{[](auto& s) {
               s.Press(0, {70, 80});
           },
           Seen{TouchPhase::Began, {70, 80}, {0, 0}}},
          {[](auto& s) { s.Cancel(0); }, Seen{TouchPhase::Canceled, {70, 80}, {0, 0}}},
          {kNothing, std::nullopt}}},
        // Lifted and put down again between two frames: the old touch ends, then a new one begins.
        {"LiftAndPressAgainBetweenFrames",
         {{[](auto& s) {
               s.Press(0, {10, 10});
           },
           Seen{TouchPhase::Began, {10, 10}, {0, 0}}},
          {[](auto& s) {
               // The same finger id is used for both touches. The new press is held back for one
               // frame, so the count stays at 1 and the old touch's Ended is not overwritten by
               // the new Began.
               s.Release(0);
               s.Press(0, {400, 10});
           },
           Seen{TouchPhase::Ended, {10, 10}, {0, 0}}},
          {kNothing, Seen{TouchPhase::Began, {400, 10}, {0, 0}}},
          {[](auto& s) { s.Release(0); }, Seen{TouchPhase::Ended, {400, 10}, {0, 0}}},
          {kNothing, std::nullopt}}},
    };
}

TEST_F(TouchTest, OneFingerPhasesAndMovementFrameByFrame) {
    for (const OneFingerCase& test : OneFingerCases()) {
        SCOPED_TRACE(test.name);
        for (std::size_t frame = 0; frame < test.frames.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            // The events must be played before Frame(), since they are read by the frame that
            // follows them.
            test.frames[frame].play(script);
            const engine::Input& input = Frame();
            const std::optional<Seen>& seen = test.frames[frame].seen;
            // An ASSERT, because GetTouch(0) below needs a touch to be there; a wrong count ends
            // the whole test, including the cases not yet run.
            ASSERT_EQ(input.touchCount(), seen ? 1 : 0);
            if (!seen) continue;
            const engine::Touch& touch = input.GetTouch(0);
            EXPECT_EQ(touch.fingerId, 0);
            EXPECT_EQ(touch.phase, seen->phase);
            EXPECT_EQ(touch.position, seen->position);
            EXPECT_EQ(touch.deltaPosition, seen->delta);
            // Holds in each phase, Began included, so dividing by deltaTime to get a speed never
            // meets a zero on the first frame of a touch.
            EXPECT_FLOAT_EQ(touch.deltaTime, kFrame);
        }
    }
}

TEST_F(TouchTest, ADragOfTenPixelsInAFrameReadsAsTheGameMeasuresSpeed) {
    script.Press(0, {240, 100});
    Frame();
    script.MoveBy(0, {10, 0});
    const engine::Touch& touch = Frame().GetTouch(0);
    // 10 px in 1/60 s is 600 px/s.
    EXPECT_FLOAT_EQ(glm::length(touch.deltaPosition) / touch.deltaTime, 600.0f);
}

TEST_F(TouchTest, TwoFingersSpreadingAndClosingFeedThePinch) {
    script.Press(0, {400, 300});
    script.Press(1, {600, 300});
    const engine::Input& input = Frame();
    ASSERT_EQ(input.touchCount(), 2);
    // The fingers start 200 px apart, but a pinch is a change of distance, and in the frame where
    // both begin there is no earlier distance to compare with.
    EXPECT_FLOAT_EQ(input.pinchSpread(), 0.0f);

    script.MoveBy(0, {-20, 0});
    script.MoveBy(1, {20, 0});
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    // The fingers now stand at x = 380 and x = 620, so the gap went from 200 to 240 and the spread
    // is the difference, 40.
    const float distance = glm::length(input.GetTouch(0).position - input.GetTouch(1).position);
    EXPECT_FLOAT_EQ(distance, 240.0f);
    EXPECT_FLOAT_EQ(input.pinchSpread(), 40.0f);

    // Only one finger moving, diagonally: the distance, not the sum of movements, counts.
    script.MoveBy(1, {-120, 160});
    Frame();
    // Finger 1 went from (620, 300) to (500, 460) while finger 0 stayed at (380, 300). The offset
    // (120, 160) is 200 long, so the spread is 200 - 240 = -40: the fingers closed.
    EXPECT_FLOAT_EQ(input.pinchSpread(), glm::length(Vec2{120, 160}) - 240.0f);

    Frame();
    EXPECT_FLOAT_EQ(input.pinchSpread(), 0.0f) << "fingers at rest do not zoom";
}

TEST_F(TouchTest, FingersKeepTheirIdsAndOrderAsOthersLift) {
    script.Press(0, {10, 10});
    script.Press(1, {20, 20});
    script.Press(2, {30, 30});
    Frame();
    script.Release(1);
    const engine::Input& input = Frame();
    // The lifted finger still counts in the frame that shows its Ended phase, hence 3 and not 2.
    ASSERT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);

    Frame();
    // The list closes up once the ended touch is gone: finger 2 moves to index 1. An index is
    // therefore good for one frame only, and fingerId is what follows a finger from frame to
    // frame.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    EXPECT_EQ(input.GetTouch(1).position, (Vec2{30, 30}));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(TouchTest, ATouchTakenByTheUiIsMarkedForThatFrameOnly) {
    script.Press(0, {100, 100});
    script.Press(1, {300, 100});
    engine::Input& input = loop.engine.input;
    Frame();
    // Widens the gap from 200 to 210 px, so the zero spread expected below comes from the mark and
    // not from fingers at rest.
    script.MoveBy(0, {-10, 0});
    Frame();
    input.TakeTouchForUI(0);
    input.TakeTouchForUI(7);  // no such finger: nothing happens
    EXPECT_TRUE(input.GetTouch(0).takenByUI);
    EXPECT_FALSE(input.GetTouch(1).takenByUI);
    EXPECT_FLOAT_EQ(input.pinchSpread(), 0.0f) << "a finger on the UI does not zoom the camera";

    // The finger is still down but the mark is gone, so the UI has to take a touch again in each
    // frame it wants it.
    Frame();
    EXPECT_FALSE(input.GetTouch(0).takenByUI);
}

TEST_F(TouchTest, ThePointerFollowsTheFirstTouchAndStaysWhereItLifted) {
    script.MoveMouse({5, 5});
    const engine::Input& input = Frame();
    EXPECT_EQ(input.mousePosition(), (Vec2{5, 5}));

    script.Press(0, {200, 150});
    script.Press(1, {900, 150});
    Frame();
    EXPECT_EQ(input.mousePosition(), (Vec2{200, 150}));
    // The move and the release fall into one frame, and the pointer must still pick up the move:
    // (200, 150) + (10, 10) = (210, 160).
    script.MoveBy(0, {10, 10});
    script.Release(0);
    script.Release(1);
    Frame();
    // The first frame shows the touches as Ended; only this second one has none left, and the
    // pointer must keep its place there.
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.mousePosition(), (Vec2{210, 160}));
}

}  // namespace
