#pragma once
// The editing of one line of text, apart from any drawing: the text, a caret and a selection, and
// a limit on the number of characters. Offsets are bytes of UTF-8 and always fall between whole
// characters; the limit counts characters, so "é" takes one place as "e" does. Typed line breaks,
// tabs and other control characters are dropped: the line stays one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class LineEditor {
public:
    const std::string& text() const { return text_; }
    // Replaces the whole text, cut to the limit; the caret goes to its end.
    void SetText(std::string_view text);

    // Characters the text may hold; 0 for no limit. A lower limit cuts the text at once.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    // Where typing goes; with a selection, the end the caret was moved to.
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }

    // Puts the caret at `offset` (moved back onto a character's start, kept within the text) and
    // drops the selection.
    void MoveCaretTo(std::size_t offset);
    void SelectAll();

    // What the player typed: replaces the selection, then goes in at the caret for as many
    // characters as the limit leaves room for. True if the text changed.
    bool Insert(std::string_view typed);
    // Removes the selection, or else the character before the caret. True if the text changed.
    bool Backspace();

private:
    // Removes the selected bytes; true if there were any.
    bool EraseSelection();
    std::size_t RoomLeft() const;

    std::string text_;
    int characterLimit_ = 0;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace engine
