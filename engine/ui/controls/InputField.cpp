/*
 * Ties a LineEditor, which holds the text, caret and selection, to the keyboard, the pointer and
 * the Text that shows it. A tap or ActivateInputField goes through Focus, which makes this object
 * the UI's selected one. While that lasts, Update feeds typed input to the editor and LateUpdate
 * copies the result to the graphics. Losing the selection, being disabled or no longer being
 * interactable ends the edit through DeactivateInputField, as submitting does. The editor works in
 * bytes and the text's layout in characters, so offsets are converted between the two.
 */
#include "engine/ui/controls/InputField.h"

#include <cmath>

#include "engine/platform/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/InputCaret.h"
#include "engine/ui/controls/ScreenPoint.h"
#include "engine/ui/controls/Utf8Steps.h"
#include "engine/ui/text/Text.h"

namespace engine {
namespace {

// The caret is lit for the first half of each period.
constexpr double kBlinkPeriod = 1.0;
// Two taps closer than this are a double tap.
constexpr double kDoubleTapSeconds = 0.35;
// A held Backspace starts repeating after a pause, then removes a character this often.
constexpr double kRepeatDelay = 0.45;
constexpr double kRepeatInterval = 0.05;

}  // namespace

void InputField::SetText(std::string_view text) {
    const std::string before = editor_.text();
    SetTextWithoutNotify(text);
    // Compared after the editor has filtered and cut the text: with a limit of 2, setting "abc"
    // over "ab" leaves "ab" and raises nothing.
    if (editor_.text() != before) onValueChanged.Invoke(editor_.text());
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    editor_.SetText(text);
    blinkStart_ = Now();
    ShowText();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    Focus();
    editor_.MoveCaretTo(editor_.text().size());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before anything else runs, so a listener that calls back in here returns at once and
    // onEndEdit is raised once per edit.
    focused_ = false;
    UiSystem& ui = Engine::Require().ui;
    // When another element has already taken the focus, clearing the selection would take it away
    // from that element.
    if (ui.selectedGameObject() == &gameObject()) ui.SetSelectedGameObject(nullptr);
    // Moving the caret to where it already stands drops the selection.
    editor_.MoveCaretTo(editor_.caret());
    onEndEdit.Invoke(editor_.text());
}

bool InputField::caretVisible() const {
    // Lit at 0.3 s after blinkStart_, dark at 0.7 s, and lit again at 1.2 s, where the remainder
    // is 0.2.
    return focused_ && std::fmod(Now() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Worked out before lastTapTime_ and focused_ are overwritten below; the tap that gives the
    // field its focus is thus never a double tap.
    const bool doubleTap = focused_ && Now() - lastTapTime_ < kDoubleTapSeconds;
    lastTapTime_ = Now();
    Focus();
    if (doubleTap) {
        editor_.SelectAll();
    } else {
        PlaceCaretAt(event.position);
    }
}

void InputField::Update() {
    if (!focused_) return;
    // Another element took the focus, or the field went out of play.
    if (Engine::Require().ui.selectedGameObject() != &gameObject() || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    TakeTypedInput();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // The text goes first, because the caret and selection are measured on its layout.
    ShowText();
    ShowCaret();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Focus() {
    focused_ = true;
    blinkStart_ = Now();
    Engine::Require().ui.SetSelectedGameObject(&gameObject());
}

void InputField::TakeTypedInput() {
    const Input& input = GetInput();
    // Typed characters are taken before Return is looked at, so those arriving in the same frame
    // are part of the submitted text.
    if (!input.inputString().empty()) Edited(editor_.Insert(input.inputString()));
    if (input.GetKeyDown(Key::Backspace)) {
        // Pressed at 10.0 s, Backspace removes a character at once, the next in the first frame
        // from 10.45 s, then one every 0.05 s or so, but at most one a frame.
        backspaceRepeatAt_ = Now() + kRepeatDelay;
        Edited(editor_.Backspace());
    } else if (input.GetKey(Key::Backspace) && Now() >= backspaceRepeatAt_) {
        backspaceRepeatAt_ = Now() + kRepeatInterval;
        Edited(editor_.Backspace());
    }
    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::KeypadEnter)) Submit();
}

void InputField::Edited(bool changed) {
    // Restarted even when nothing changed, so the caret shows steadily while keys are pressed at
    // the limit or at the start of the text.
    blinkStart_ = Now();
    if (!changed) return;
    ShowText();
    onValueChanged.Invoke(editor_.text());
}

void InputField::Submit() {
    // Listeners hear onSubmit before onEndEdit; if one of them ends the edit itself, the call
    // below does nothing.
    onSubmit.Invoke(editor_.text());
    DeactivateInputField();
}

void InputField::PlaceCaretAt(Vec2 pixels) {
    if (!textComponent) {
        editor_.MoveCaretTo(editor_.text().size());
        return;
    }
    // Brings the Text up to date first, so the tap is measured against what the editor holds now.
    ShowText();
    const Vec2 local = ScreenPointToLocal(textComponent->rectTransform(), pixels);
    const int index = textComponent->CaretIndexAtX(local.x);
    // In "é1", character index 1 is byte offset 2, since "é" takes two bytes.
    editor_.MoveCaretTo(utf8::OffsetOfCharacter(editor_.text(), static_cast<std::size_t>(index)));
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(editor_.text().empty());
    if (!textComponent) return;
    textComponent->supportRichText = false;
    textComponent->horizontalOverflow = HorizontalWrapMode::Overflow;
    textComponent->text = editor_.text();
}

void InputField::ShowCaret() {
    if (!textComponent) return;
    InputCaret& caret = Caret();
    caret.rectTransform().pivot = textComponent->rectTransform().pivot;
    caret.color = caretColour;
    caret.selectionColour = selectionColour;
    // Both are cleared first, so the early return below leaves nothing drawn for an unfocused
    // field or a text without lines.
    caret.caret.reset();
    caret.selection.reset();
    const TextLayout& layout = textComponent->layout();
    if (!focused_ || layout.lines.empty()) return;
    const TextLine& line = layout.lines.front();
    const float bottom = line.top - line.height;
    // A selection is drawn instead of the caret, not together with it.
    if (editor_.hasSelection()) {
        const float from = textComponent->CaretX(CharacterIndex(editor_.selectionStart()));
        const float to = textComponent->CaretX(CharacterIndex(editor_.selectionEnd()));
        caret.selection = Rect{Vec2(from, bottom), Vec2(to, line.top)};
    } else if (caretVisible()) {
        const float x = textComponent->CaretX(CharacterIndex(editor_.caret()));
        caret.caret = Rect{Vec2(x - caretWidth / 2, bottom), Vec2(x + caretWidth / 2, line.top)};
    }
}

// Made on first use as the last child of the text, so it is drawn over it, covering the same
// rectangle with the same pivot: the text's own space is the caret's.
InputCaret& InputField::Caret() {
    if (caret_) return *caret_;
    GameObject& object = textComponent->gameObject().AddChild("Caret");
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = Vec2(0.0f);
    rect.anchorMax = Vec2(1.0f);
    rect.sizeDelta = Vec2(0.0f);
    caret_ = &object.AddComponent<InputCaret>();
    return *caret_;
}

// The reverse of the conversion in PlaceCaretAt: in "é1", byte offset 2 is character index 1.
int InputField::CharacterIndex(std::size_t offset) const {
    return static_cast<int>(utf8::CountCharacters(std::string_view(editor_.text()).substr(0, offset)));
}

double InputField::Now() const { return GetTime().unscaledTime; }

}  // namespace engine
