// The slider: its value under the range and whole-number rules, the fill and handle laid out from
// it in each direction, the listeners told only of changes, and presses and drags by real touches.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ExtensionMethods.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/ui/controls/ControlsFixture.h"

namespace {

using engine::Rect;
using engine::Slider;
using engine::SliderDirection;
using engine::Vec2;

using SliderTest = ui_test::ControlsFixture;

constexpr SliderDirection kDirections[] = {SliderDirection::LeftToRight, SliderDirection::RightToLeft,
                                           SliderDirection::BottomToTop, SliderDirection::TopToBottom};

// One slider goes through all the cases, so each starts from the range and value the last one
// left. The setters may move the value on the way; only the result of the final `SetValue` is
// checked. A value outside the range stops at the nearer end, and with whole numbers 1.4 goes to 1
// and 1.6 to 2.
TEST_F(SliderTest, KeepsItsValueInTheRangeAndOnWholeNumbers) {
    const struct {
        float min, max;
        bool whole;
        float set, expected;
    } cases[] = {
        {0, 1, false, 0.4f, 0.4f},
        {0, 1, false, -3, 0},
        {0, 1, false, 7, 1},
        {-0.1f, 1, false, -1, -0.1f},
        {-0.1f, 1, false, 0.65f, 0.65f},
        {0, 3, true, 1.4f, 1},
        {0, 3, true, 1.6f, 2},
        {0, 3, true, 9, 3},
        {0, 2, true, -0.4f, 0},
        {0.5f, 2, false, 0, 0.5f},
    };
    Slider& slider = AddSlider({{100, 100}, {500, 140}}, SliderDirection::LeftToRight);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set);
        slider.SetWholeNumbers(c.whole);
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
    }
}

TEST_F(SliderTest, NarrowingTheRangeOrSteppingInWholeNumbersMovesTheValue) {
    Slider& slider = AddSlider({{100, 100}, {500, 140}}, SliderDirection::LeftToRight);
    // The maximum has to go up first, or 7.6 would be cut down to the old one. Whole numbers then
    // take 7.6 to 8, and the new maximum of 5 takes 8 to 5.
    slider.SetMaxValue(10);
    slider.SetValue(7.6f);
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.value(), 8);
    slider.SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    // Moving the minimum leaves the value at 5, which is still the top of the range: (5 + 5) / (5
    // + 5) = 1.
    slider.SetMinValue(-5);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
}

// A value of 1 in 0 to 4 is a quarter of the way. In the reversed directions the fill grows from
// the far end, so it covers 0.75 to 1 and the handle stands at 1 - 0.25 = 0.75. Quarters are exact
// in a float, which is why the anchors can be compared for plain equality.
TEST_F(SliderTest, LaysOutTheFillAndHandleFromTheValueInEachDirection) {
    const struct {
        SliderDirection direction;
        Vec2 fillMin, fillMax, handleAnchor;
    } cases[] = {
        {SliderDirection::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0.5f}},
        {SliderDirection::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0.5f}},
        {SliderDirection::BottomToTop, {0, 0}, {1, 0.25f}, {0.5f, 0.25f}},
        {SliderDirection::TopToBottom, {0, 0.75f}, {1, 1}, {0.5f, 0.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Slider& slider = AddSlider({{100, 100}, {500, 500}}, c.direction);
        slider.SetMaxValue(4);
        slider.SetValue(1);
        EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
        EXPECT_EQ(slider.fillRect->anchorMin, c.fillMin);
        EXPECT_EQ(slider.fillRect->anchorMax, c.fillMax);
        // The handle's anchors pin it along the track and stretch it across.
        const Vec2 handleMid = (slider.handleRect->anchorMin + slider.handleRect->anchorMax) * 0.5f;
        // For a horizontal track the anchors run from (0.25, 0) to (0.25, 1), and their midpoint
        // is (0.25, 0.5). The midpoint alone gives the place along the track and shows that the
        // stretch across it is centred.
        EXPECT_EQ(handleMid, c.handleAnchor);
    }
}

// The normalised value is measured from the minimum and not from zero. The range here spans 1.1,
// so 0.45 gives (0.45 + 0.1) / 1.1 = 0.5, which is 200 of the track's 400 pixels.
TEST_F(SliderTest, ARangeFromBelowZeroRestsEmptyAndFillsToTheEnd) {
    Slider& slider = AddSlider({{100, 100}, {500, 140}}, SliderDirection::LeftToRight);
    slider.SetMinValue(-0.1f);
    slider.SetMaxValue(1.0f);
    const engine::Graphic& fill = *slider.fillRect->gameObject().GetComponent<engine::Graphic>();

    slider.SetValue(-0.1f);
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider.fillRect->rect().width(), 0.0f);
    EXPECT_FALSE(fill.enabled()) << "an empty fill draws nothing";

    slider.SetValue(0.45f);
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider.fillRect->rect().width(), 200.0f);
    EXPECT_TRUE(fill.enabled());

    // No frame is run here: the rectangles answer with the new layout as soon as the value is set.
    // The handle stands at 500, the right edge of the track.
    slider.SetValue(1.0f);
    EXPECT_FLOAT_EQ(slider.fillRect->rect().width(), 400.0f);
    EXPECT_FLOAT_EQ(slider.handleRect->position().x, 500.0f);
}

// Three of the calls are heard: 0.5, then 2.0 as the 1.0 it is cut to, then 0.1 when the maximum
// falls below the value. Setting 1.0 again is no change. Neither is the normalised 0.2, since on a
// range of 0 to 1 it equals the value just set in silence.
TEST_F(SliderTest, TellsItsListenersOfChangesOnly) {
    Slider& slider = AddSlider({{100, 100}, {500, 140}}, SliderDirection::LeftToRight);
    std::vector<float> heard;
    slider.onValueChanged.AddListener(&slider, [&heard](float value) { heard.push_back(value); });
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(2.0f);
    slider.SetValue(1.0f);
    slider.SetValueWithoutNotify(0.2f);
    EXPECT_FLOAT_EQ(slider.value(), 0.2f);
    slider.SetNormalizedValue(0.2f);
    slider.SetMaxValue(0.1f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 0.1f}));
}

TEST_F(SliderTest, APressJumpsToThePointerAndADragFollowsItInEachDirection) {
    for (SliderDirection direction : kDirections) {
        SCOPED_TRACE(static_cast<int>(direction));
        const bool vertical =
            direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
        const bool reversed =
            direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
        Slider& slider = AddSlider({{200, 200}, {600, 600}}, direction);
        std::vector<float> heard;
        slider.onValueChanged.AddListener(&slider, [&heard](float value) { heard.push_back(value); });
        // A point `along` of the way up the track from its bottom left, in pixels.
        const auto at = [vertical](float along) {
            // The track runs from 200 to 600 on both axes, so 0.25 along is 200 + 100 = 300 and
            // 0.6 is 440. The other coordinate stays at the middle, 400.
            const float offset = 200.0f + 400.0f * along;
            return vertical ? Vec2(400.0f, offset) : Vec2(offset, 400.0f);
        };
        const auto expected = [reversed](float along) { return reversed ? 1.0f - along : along; };

        // The touch is played step by step instead of through `Touch`, so that the value and the
        // pressed state can be read between the frames.
        script.Press(0, at(0.25f));
        loop.RunFrames(1);
        EXPECT_NEAR(slider.value(), expected(0.25f), 1e-5f);
        EXPECT_TRUE(slider.isPressed());
        script.MoveTo(0, at(0.6f));
        loop.RunFrames(1);
        EXPECT_NEAR(slider.value(), expected(0.6f), 1e-5f);
        // Past the track's end the value stops at that end.
        script.MoveTo(0, at(1.5f) + Vec2(300.0f));
        // This point is off the track both ways: 200 + 600 + 300 = 1100 on one axis and 400 + 300
        // = 700 on the other. The slider has to keep the drag after the pointer has left it.
        loop.RunFrames(1);
        EXPECT_NEAR(slider.value(), expected(1.0f), 1e-5f);
        script.Release(0);
        loop.RunFrames(1);
        EXPECT_FALSE(slider.isPressed());
        // The press and the two moves each change the value once; the release changes nothing.
        EXPECT_EQ(heard.size(), 3u);
        // The sliders of all four directions cover the same area. This one is switched off so that
        // it does not take the touches meant for the next.
        slider.gameObject().SetActive(false);
    }
}

// The power meters hang press and release handlers on their sliders: those run as well as the
// slider's own handling, and see the value it has taken by then.
TEST_F(SliderTest, PointerTriggersOnASliderFireWithItsOwnHandling) {
    Slider& slider = AddSlider({{200, 200}, {600, 240}}, SliderDirection::LeftToRight);
    slider.SetMinValue(-0.1f);
    // The value is set before the listener is added, so this change does not show up in `heard`.
    slider.SetValue(-0.1f);
    std::vector<std::string> heard;
    slider.onValueChanged.AddListener(&slider, [&heard](float) { heard.push_back("value"); });
    // The slider handles the press before the trigger runs: "value" comes ahead of "down", and
    // `isPressed` is already true inside the handler.
    engine::AddEventTrigger(slider.gameObject(), engine::EventTriggerType::PointerDown, &slider,
                            [&](const engine::PointerEventData&) {
                                heard.push_back("down");
                                EXPECT_TRUE(slider.isPressed());
                            });
    float valueAtRelease = 0.0f;
    engine::AddEventTrigger(slider.gameObject(), engine::EventTriggerType::PointerUp, &slider,
                            [&](const engine::PointerEventData&) {
                                heard.push_back("up");
                                valueAtRelease = slider.value();
                            });

    // The press is at 0.75 / 1.1 of the track, about x = 473, for a value of -0.1 + 0.75 = 0.65.
    // The drag then goes to the right edge, so the release handler must find the maximum, 1.0.
    Touch({200 + 400 * (0.75f / 1.1f), 220}, {{600, 220}});
    EXPECT_EQ(heard, (std::vector<std::string>{"value", "down", "value", "up"}));
    EXPECT_FLOAT_EQ(valueAtRelease, 1.0f);
    EXPECT_FALSE(slider.isPressed());
}

TEST_F(SliderTest, ASliderThatIsNotInteractableIgnoresThePointer) {
    Slider& slider = AddSlider({{200, 200}, {600, 240}}, SliderDirection::LeftToRight);
    slider.SetInteractable(false);
    // On a slider that listened, these points would give 0.25 and then 0.75.
    Touch({300, 220}, {{500, 220}});
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
}

}  // namespace
