// Buttons and toggles under real touches: a click is a press and a release over the control while
// it is interactable; the pressed and disabled looks show on the target graphic.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/engine/ui/controls/ControlsFixture.h"

namespace {

using engine::Button;
using engine::SelectionState;
using engine::Toggle;
using engine::Vec2;
using engine::Vec4;

class ButtonTest : public ui_test::ControlsFixture {
protected:
    ButtonTest() {
        // The graphic is the solid rectangle AddRect put on the button's own object, so the looks
        // can be read from its colour and scale.
        button.targetGraphic = button.gameObject().GetComponent<engine::Graphic>();
        button.onClick.AddListener(this, [this] { ++clicks; });
    }

    static constexpr Vec4 kFace{0.9f, 0.7f, 0.3f, 1.0f};
    static constexpr Vec2 kInside{200, 130};
    static constexpr Vec2 kOutside{400, 130};
    // Inside the button, but outside it as the press shrinks it.
    static constexpr Vec2 kAtTheEdge{298, 130};

    // The rectangle is 200 wide with its pivot at the bottom left, so any press scale below 0.99
    // draws its right edge in past x = 298. A release there counts only if the shrinking does not
    // take the click away.
    Button& button = AddRect(canvasObject, "Button", {{100, 100}, {300, 160}}, kFace).AddComponent<Button>();
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverItWhileInteractable) {
    const struct {
        const char* name;
        bool interactable;
        bool groupInteractable;
        Vec2 pressAt, releaseAt;
        int clicks;
    } cases[] = {
        {"tap", true, true, kInside, kInside, 1},
        {"released at its very edge", true, true, kInside, kAtTheEdge, 1},
        {"slid off before release", true, true, kInside, kOutside, 0},
        {"pressed beside it", true, true, kOutside, kInside, 0},
        {"not interactable", false, true, kInside, kInside, 0},
        {"under a group that is not interactable", true, false, kInside, kInside, 0},
    };
    // The group sits on the canvas, above the button, so the button can be out of play while its
    // own flag is still true.
    auto& group = canvasObject.AddComponent<engine::CanvasGroup>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        // Both flags are set for every case, as the cases share one button and would otherwise
        // inherit the last one's state.
        button.SetInteractable(c.interactable);
        group.interactable = c.groupInteractable;
        Touch(c.pressAt, {c.releaseAt});
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, ShowsPressedWhileHeldAndDisabledWhenOutOfPlay) {
    // A reference, so each check below reads the colour and scale of that moment.
    const engine::Graphic& face = *button.targetGraphic;
    loop.RunFrames(1);
    EXPECT_EQ(face.color, kFace);

    script.Press(0, kInside);
    loop.RunFrames(1);
    EXPECT_EQ(button.currentState(), SelectionState::Pressed);
    EXPECT_LT(face.color.r, kFace.r);
    // Pressing darkens but does not fade; the fade is what marks the disabled look further down.
    EXPECT_EQ(face.color.a, kFace.a);
    EXPECT_LT(face.transform().localScale.x, 1.0f);

    script.Release(0);
    loop.RunFrames(1);
    // Exact equality: the resting colour comes back as it was, with no rounding left over from the
    // tint.
    EXPECT_EQ(face.color, kFace);
    EXPECT_EQ(face.transform().localScale.x, 1.0f);

    canvasObject.AddComponent<engine::CanvasGroup>().interactable = false;
    // The button itself was not touched; it takes up the group's change in the next frame.
    loop.RunFrames(1);
    EXPECT_EQ(button.currentState(), SelectionState::Disabled);
    EXPECT_LT(face.color.a, kFace.a);
    // Drained towards grey: the gap between the reddest and the bluest channel shrinks.
    EXPECT_LT(face.color.r - face.color.b, kFace.r - kFace.b);
}

TEST_F(ButtonTest, AColourSetByOtherCodeBecomesTheRestingColour) {
    loop.RunFrames(1);
    const Vec4 green{0.2f, 0.6f, 0.3f, 1.0f};
    button.targetGraphic->color = green;
    // This frame lets the button see the new colour before the press tints it, so that the release
    // returns to green and not to kFace.
    loop.RunFrames(1);
    script.Press(0, kInside);
    loop.RunFrames(1);
    EXPECT_LT(button.targetGraphic->color.g, green.g);
    script.Release(0);
    loop.RunFrames(1);
    EXPECT_EQ(button.targetGraphic->color, green);
}

using ToggleTest = ui_test::ControlsFixture;

TEST_F(ToggleTest, FlipsOnEachTapAndTellsItsListeners) {
    engine::GameObject& object = AddRect(canvasObject, "Toggle", {{500, 100}, {540, 140}});
    engine::GameObject& mark = AddRect(object, "Checkmark", {{0, 0}, {40, 40}});
    auto& toggle = object.AddComponent<Toggle>();
    // The mark is the graphic shown while the toggle is on and hidden while it is off.
    toggle.graphic = mark.GetComponent<engine::Graphic>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener(&toggle, [&heard](bool on) { heard.push_back(on); });
    loop.RunFrames(1);
    EXPECT_FALSE(toggle.graphic->enabled());

    Touch({520, 120});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic->enabled());
    Touch({520, 120});
    EXPECT_FALSE(toggle.isOn());
    // The toggle spans x from 500 to 540, so the release at 600 is well outside it.
    Touch({520, 120}, {{600, 120}});
    EXPECT_FALSE(toggle.isOn()) << "a press slid off the toggle changes nothing";

    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.graphic->enabled());
    // The toggle is already on, so this changes nothing and tells no listener.
    toggle.SetIsOn(true);
    toggle.SetInteractable(false);
    Touch({520, 120});
    EXPECT_TRUE(toggle.isOn());
    // Only the two full taps were heard: not the slid press, the silent set, the set to the same
    // value or the tap while disabled.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
