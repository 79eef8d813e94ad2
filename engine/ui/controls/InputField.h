#pragma once
// One line of text the player types: tapped, it takes the keyboard focus (the UI system's selected
// object) and puts the caret under the finger; a quick second tap selects everything, so a new
// entry replaces the old. Typed characters go in at the caret, Backspace removes (repeating while
// held), Return or keypad Enter submits and ends the edit. Code may set the text at any time (an
// on-screen keyboard typing into the field). The caret blinks on unscaled time, so it keeps
// blinking while the game is paused. Text wider than the field is not scrolled: limit it.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/LineEditor.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Graphic;
class InputCaret;
class Text;

class InputField : public Selectable {
public:
    // Shows the text; the field lays it out as one plain line (no markup, no wrapping).
    Text* textComponent = nullptr;
    // Shown while the text is empty (a hint such as "Enter a name").
    Graphic* placeholder = nullptr;
    Vec4 caretColour{1.0f};
    float caretWidth = 2.0f;
    Vec4 selectionColour{0.98f, 0.80f, 0.36f, 0.35f};

    // Each change of the text, typed or set.
    UiEvent<const std::string&> onValueChanged;
    // Return or keypad Enter; the edit then ends.
    UiEvent<const std::string&> onSubmit;
    // Every end of an edit: submitted, another element tapped, or deactivated by code.
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return editor_.text(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int characterLimit() const { return editor_.characterLimit(); }
    void SetCharacterLimit(int limit) { editor_.SetCharacterLimit(limit); }
    // The text with its caret and selection.
    const LineEditor& editor() const { return editor_; }

    bool isFocused() const { return focused_; }
    // Takes the focus with the caret at the end of the text.
    void ActivateInputField();
    void DeactivateInputField();
    // Whether the caret is lit in this frame's picture.
    bool caretVisible() const;

    void OnPointerDown(const PointerEventData& event) override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Focus();
    void TakeTypedInput();
    void Edited(bool changed);
    void Submit();
    void PlaceCaretAt(Vec2 pixels);
    void ShowText();
    void ShowCaret();
    InputCaret& Caret();
    // The caret's offset in characters rather than bytes, as the text's layout counts them.
    int CharacterIndex(std::size_t offset) const;
    double Now() const;

    LineEditor editor_;
    bool focused_ = false;
    // When the caret last lit up: it stays lit for a moment after each edit or move.
    double blinkStart_ = 0.0;
    double lastTapTime_ = -1.0;
    double backspaceRepeatAt_ = 0.0;
    InputCaret* caret_ = nullptr;
};

}  // namespace engine
