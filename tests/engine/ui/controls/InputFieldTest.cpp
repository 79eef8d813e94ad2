// The input field with real touches and typing through the frame loop: focus, the caret under the
// finger, typing, Backspace, submitting, the double tap that selects all, and the blinking caret.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/InputCaret.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/controls/ControlsFixture.h"

namespace {

using engine::InputField;
using engine::Key;
using engine::Vec2;

// The members of this class live beside a scene that the base fixture owns, and the scene is torn
// down after them. A listener that writes to `heard` must therefore not be left where the teardown
// can still fire it.
class InputFieldTest : public ui_test::ControlsFixture {
protected:
    // The three listeners write to one list with a prefix for each event, so comparing `heard`
    // checks the order of value, submit and end as well as their texts. The closing frame takes
    // the new field through the loop once before a test touches it.
    InputFieldTest() {
        engine::GameObject& textObject = AddTextChild("Text");
        field.textComponent = textObject.GetComponent<engine::Text>();
        auto& hint = *AddTextChild("Placeholder").GetComponent<engine::Text>();
        hint.text = "Enter a name";
        field.placeholder = &hint;
        field.onValueChanged.AddListener(
            this, [this](const std::string& text) { heard.push_back("value " + text); });
        field.onSubmit.AddListener(this,
                                   [this](const std::string& text) { heard.push_back("submit " + text); });
        field.onEndEdit.AddListener(this,
                                    [this](const std::string& text) { heard.push_back("end " + text); });
        loop.RunFrames(1);
    }

    // The field ends its edit as the scene goes, after `heard` has gone.
    ~InputFieldTest() override { field.onEndEdit.RemoveAllListeners(); }

    // Anchors from 0 to 1 stretch the child over the field, and the size delta takes 20 pixels off
    // the width: 400 - 20 = 380 wide, at the full height of 50.
    engine::GameObject& AddTextChild(const std::string& name) {
        engine::GameObject& object = field.gameObject().AddChild(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = Vec2(0.0f);
        rect.anchorMax = Vec2(1.0f);
        rect.sizeDelta = Vec2(-20.0f, 0.0f);
        auto& text = object.AddComponent<engine::Text>();
        text.fontSize = 24.0f;
        text.alignment = engine::TextAnchor::MiddleLeft;
        return object;
    }

    // Where the caret goes before character `index` of the text, in pixels.
    Vec2 BeforeCharacter(int index) const {
        const engine::Text& text = *field.textComponent;
        return text.rectTransform().LocalToCanvas(Vec2(text.CaretX(index), 0.0f));
    }

    void Type(const std::string& typed) {
        script.Type(typed);
        loop.RunFrames(1);
    }
    // Press and release get a frame each, so the loop sees the key go down and come up again. One
    // frame is far short of the 0.45 s after which a held key repeats.
    void Hit(Key key) {
        script.PressKey(key);
        loop.RunFrames(1);
        script.ReleaseKey(key);
        loop.RunFrames(1);
    }

    static constexpr Vec2 kMiddle{300, 125};
    // This initialiser runs once the base fixture has made `canvasObject` and before the
    // constructor body uses the field. `heard` is declared after it and so is destroyed first.
    InputField& field = AddRect(canvasObject, "Field", {{100, 100}, {500, 150}}).AddComponent<InputField>();
    std::vector<std::string> heard;
};

TEST_F(InputFieldTest, ATapFocusesItTypingGoesInAndReturnSubmits) {
    EXPECT_FALSE(field.isFocused());
    // Without focus the typing is dropped: the text stays empty and `heard` gets no entry, as the
    // full list at the end confirms.
    Type("ignored");
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(field.placeholder->enabled());

    Touch(kMiddle);
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(loop.engine.ui.selectedGameObject(), &field.gameObject());
    Type("Ronnie");
    EXPECT_EQ(field.text(), "Ronnie");
    EXPECT_EQ(field.textComponent->text, "Ronnie");
    EXPECT_FALSE(field.placeholder->enabled());
    Hit(Key::Backspace);
    // This is one character in two UTF-8 bytes. The Backspace after it must take out both, or the
    // text would be left with half a character instead of going back to "Ronni".
    Type("\xc3\xa9");
    Hit(Key::Backspace);
    Hit(Key::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(loop.engine.ui.selectedGameObject(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"value Ronnie", "value Ronni", "value Ronni\xc3\xa9",
                                               "value Ronni", "submit Ronni", "end Ronni"}));
}

TEST_F(InputFieldTest, ATapPutsTheCaretUnderTheFingerAndADoubleTapSelectsAll) {
    field.SetText("snooker");
    // One pixel right of the gap before character 3 is still nearest to that gap, so the caret
    // lands between "sno" and "oker" and the X goes in there.
    Touch(BeforeCharacter(3) + Vec2(1.0f, 0.0f));
    EXPECT_EQ(field.editor().caret(), 3u);
    Type("X");
    EXPECT_EQ(field.text(), "snoXoker");

    // Sixty frames are a second of play, long enough that the next tap is not paired with the
    // first. The two taps after it come with no wait between them and do count as a double tap,
    // though they land at different places.
    loop.RunFrames(60);
    Touch(BeforeCharacter(1));
    EXPECT_EQ(field.editor().caret(), 1u);
    Touch(kMiddle);
    EXPECT_TRUE(field.editor().hasSelection());
    Type("Judd");
    EXPECT_EQ(field.text(), "Judd");
}

TEST_F(InputFieldTest, TheKeypadEnterSubmitsAsReturnDoes) {
    // Focus given by code needs no touch, and no frame has to pass before typing: the frame that
    // delivers "fps" finds the field already active.
    field.ActivateInputField();
    Type("fps");
    Hit(Key::KeypadEnter);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(heard, (std::vector<std::string>{"value fps", "submit fps", "end fps"}));
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEditWithoutSubmitting) {
    AddRect(canvasObject, "Elsewhere", {{600, 100}, {700, 150}});
    Touch(kMiddle);
    Type("a");
    Touch({650, 125});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(heard, (std::vector<std::string>{"value a", "end a"}));
}

TEST_F(InputFieldTest, CodeSetsTheTextUnderTheLimitAndTellsOfChangesOnly) {
    field.SetCharacterLimit(12);
    // This is 14 characters and is cut to the limit of 12, "Stephen Hend". The next call sets that
    // same text, so nothing changes and only one value event is heard.
    field.SetText("Stephen Hendry");
    field.SetText("Stephen Hend");
    field.SetTextWithoutNotify("Ray");
    EXPECT_EQ(field.text(), "Ray");
    field.ActivateInputField();
    loop.RunFrames(1);
    EXPECT_EQ(field.editor().caret(), 3u);
    // Ending the edit from code reports the end but no submit, and the text it reports is the one
    // set without notice.
    field.DeactivateInputField();
    EXPECT_EQ(heard, (std::vector<std::string>{"value Stephen Hend", "end Ray"}));
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheCaretOnUnscaledTimeWhileTheGameIsPaused) {
    field.SetText("147");
    // At a scale of zero the scaled time stands still, so a blink that goes on must be counting
    // unscaled time.
    loop.engine.clock.SetTimeScale(0.0f);
    field.ActivateInputField();
    loop.RunFrames(1);
    const engine::InputCaret& caret =
        *field.textComponent->gameObject().GetComponentInChildren<engine::InputCaret>();
    ASSERT_TRUE(caret.caret.has_value());
    EXPECT_NEAR(caret.caret->center().x, field.textComponent->CaretX(3), 1e-3f);
    EXPECT_GT(caret.caret->height(), 20.0f);
    // With the frame already run, 36 frames make 0.6 s, inside the half second in which the caret
    // is off. Thirty more make 1.1 s, when it is on again.
    loop.RunFrames(35);
    EXPECT_FALSE(caret.caret.has_value()) << "blinked off after half a second";
    loop.RunFrames(30);
    EXPECT_TRUE(caret.caret.has_value());
}

TEST_F(InputFieldTest, AHeldBackspaceRepeats) {
    field.SetText("century");
    field.ActivateInputField();
    // The key stays down because nothing releases it during the 60 frames. "century" has seven
    // letters: one goes at once and six by repeats, all within about 0.75 s. The repeats after
    // that find an empty text and must do no harm.
    script.PressKey(Key::Backspace);
    loop.RunFrames(60);
    script.ReleaseKey(Key::Backspace);
    loop.RunFrames(1);
    // One at once, then after 0.45 s one every 0.05 s until a second has passed.
    EXPECT_EQ(field.text(), "");
}

}  // namespace
