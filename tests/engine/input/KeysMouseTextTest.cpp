// Keys, mouse buttons, the wheel and typed text as the game reads them, played through the real
// frame loop.
#include <gtest/gtest.h>

#include "tests/engine/input/ScriptedFrames.h"

namespace {

using engine::Key;

using KeysMouseTextTest = input_test::ScriptedFrames;

TEST_F(KeysMouseTextTest, AKeyGoesDownForOneFrameIsHeldThenGoesUpForOneFrame) {
    script.PressKey(Key::Backspace);
    // Frame() returns the loop's own Input by reference, so `input` stays current: the later bare
    // Frame() calls refresh what it reads.
    const engine::Input& input = Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::Backspace));
    EXPECT_TRUE(input.GetKey(Key::Backspace));
    EXPECT_TRUE(input.anyKeyDown());
    EXPECT_FALSE(input.GetKeyDown(Key::Space));

    script.PressKey(Key::Backspace);  // the platform repeating a held key
    Frame();
    EXPECT_FALSE(input.GetKeyDown(Key::Backspace));
    EXPECT_TRUE(input.GetKey(Key::Backspace));
    EXPECT_FALSE(input.anyKeyDown());

    script.ReleaseKey(Key::Backspace);
    Frame();
    EXPECT_TRUE(input.GetKeyUp(Key::Backspace));
    EXPECT_FALSE(input.GetKey(Key::Backspace));
    // The up edge must be gone after one frame, although nothing new was scripted to clear it.
    Frame();
    EXPECT_FALSE(input.GetKeyUp(Key::Backspace));
}

TEST_F(KeysMouseTextTest, APressAndReleaseBetweenTwoFramesShowsBoth) {
    script.PressKey(Key::Escape);
    // Both events arrive before the frame runs, so it reports the down edge and the up edge
    // together while the key already reads as not held.
    script.ReleaseKey(Key::Escape);
    const engine::Input& input = Frame();
    EXPECT_TRUE(input.backKeyDown());
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
    EXPECT_FALSE(input.GetKey(Key::Escape));
}

TEST_F(KeysMouseTextTest, AKeyWithoutANameCountsAsAnyKeyForOneFrame) {
    loop.engine.input.PressOtherKey();
    const engine::Input& input = Frame();
    EXPECT_TRUE(input.anyKeyDown());
    // Only anyKeyDown may report such a press; none of these named keys may claim it.
    for (Key key : {Key::Escape, Key::Return, Key::KeypadEnter, Key::Backspace, Key::Space})
        EXPECT_FALSE(input.GetKeyDown(key));
    Frame();
    EXPECT_FALSE(input.anyKeyDown());
}

TEST_F(KeysMouseTextTest, TypedTextIsTheFramesOwn) {
    script.Type("a");
    script.Type("bc");
    const engine::Input& input = Frame();
    EXPECT_EQ(input.inputString(), "abc");
    // The text has to be dropped with its frame, or a text field reading it would enter "abc"
    // twice.
    Frame();
    EXPECT_EQ(input.inputString(), "");
    script.Type("\xc3\xa9");  // é, two bytes of UTF-8
    Frame();
    EXPECT_EQ(input.inputString(), "\xc3\xa9");
}

TEST_F(KeysMouseTextTest, MouseButtonsGoDownAreHeldAndGoUp) {
    const engine::Input& input = Frame();
    for (int button : {engine::kLeftMouseButton, engine::kRightMouseButton, engine::kMiddleMouseButton}) {
        SCOPED_TRACE(button);
        script.PressMouseButton(button);
        Frame();
        EXPECT_TRUE(input.GetMouseButtonDown(button));
        EXPECT_TRUE(input.GetMouseButton(button));
        // A frame without any event is what tells the one-frame down edge from the held state.
        Frame();
        EXPECT_FALSE(input.GetMouseButtonDown(button));
        EXPECT_TRUE(input.GetMouseButton(button));
        script.ReleaseMouseButton(button);
        Frame();
        EXPECT_TRUE(input.GetMouseButtonUp(button));
        EXPECT_FALSE(input.GetMouseButton(button));
    }
    EXPECT_EQ(input.touchCount(), 0) << "the scripted mouse is a mouse, not a touch";
    // Numbers that name no button must be harmless on both sides: the press leaves no trace and
    // the query answers false.
    script.PressMouseButton(3);
    script.PressMouseButton(-1);
    Frame();
    EXPECT_FALSE(input.GetMouseButtonDown(3));
    EXPECT_FALSE(input.GetMouseButton(-1));
}

TEST_F(KeysMouseTextTest, TheWheelScrollsForOneFrameAndZoomsThroughThePinch) {
    // A non-const reference is needed here because TakeScrollForUI changes the input, and Frame()
    // returns it as const.
    engine::Input& input = loop.engine.input;
    script.Scroll({0, 1});
    script.Scroll({0, 1.5f});
    Frame();
    // Scrolls between two frames add up, 1 + 1.5 = 2.5, and the pinch is that sum times
    // wheelSpreadPixels.
    EXPECT_EQ(input.mouseScrollDelta(), (engine::Vec2{0, 2.5f}));
    EXPECT_FLOAT_EQ(input.pinchSpread(), 2.5f * input.wheelSpreadPixels);

    script.Scroll({0, -1});
    Frame();
    EXPECT_FLOAT_EQ(input.pinchSpread(), -input.wheelSpreadPixels) << "toward the player: zoom out";
    // Taking the scroll acts at once: pinchSpread drops to 0 within the same frame, and the next
    // frame clears the mark.
    input.TakeScrollForUI();
    EXPECT_TRUE(input.scrollTakenByUI());
    EXPECT_FLOAT_EQ(input.pinchSpread(), 0.0f) << "a list under the pointer scrolls instead";

    Frame();
    EXPECT_EQ(input.mouseScrollDelta(), (engine::Vec2{0, 0}));
    EXPECT_FALSE(input.scrollTakenByUI());
}

}  // namespace
