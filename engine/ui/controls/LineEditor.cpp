/*
 * Edits a UTF-8 string through two byte offsets, the caret and the anchor, whose span is the
 * selection; when they are equal there is none. SetText clears everything and goes through Insert,
 * so the filter and the limit apply to set text as they do to typed text. Backspace without a
 * selection first selects the preceding character, then erases it the same way.
 */
#include "engine/ui/controls/LineEditor.h"

#include <limits>

#include "engine/ui/controls/Utf8Steps.h"

namespace engine {
namespace {

bool IsControlCharacter(std::string_view text, std::size_t offset) {
    // One byte is enough: in well-formed UTF-8 every byte of a longer character is 0x80 or above.
    const auto byte = static_cast<unsigned char>(text[offset]);
    return byte < 0x20 || byte == 0x7F;
}

// The well-formed, printable characters of `typed`, at most `room` of them.
std::string Printable(std::string_view typed, std::size_t room) {
    std::string kept;
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < typed.size() && count < room;) {
        const std::size_t length = utf8::CharacterLength(typed, offset);
        if (utf8::IsWellFormedAt(typed, offset) && !IsControlCharacter(typed, offset)) {
            kept.append(typed.substr(offset, length));
            ++count;
        }
        // Dropped characters are stepped over without using up room: a tab between "a" and "b"
        // with room for 2 still gives "ab".
        offset += length;
    }
    return kept;
}

}  // namespace

void LineEditor::SetText(std::string_view text) {
    text_.clear();
    caret_ = anchor_ = 0;
    Insert(text);
}

void LineEditor::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    if (characterLimit_ == 0) return;
    // A limit of 2 on "éab" cuts at byte 3, after "éa".
    const std::size_t cut = utf8::OffsetOfCharacter(text_, static_cast<std::size_t>(characterLimit_));
    if (cut >= text_.size()) return;
    text_.resize(cut);
    if (caret_ > cut) caret_ = cut;
    if (anchor_ > cut) anchor_ = cut;
}

void LineEditor::MoveCaretTo(std::size_t offset) {
    caret_ = anchor_ = utf8::CharacterStartAtOrBefore(text_, offset);
}

void LineEditor::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

bool LineEditor::Insert(std::string_view typed) {
    const bool erased = EraseSelection();
    // Room is counted after the erasure, so a full line still accepts as many characters as were
    // selected.
    const std::string kept = Printable(typed, RoomLeft());
    text_.insert(caret_, kept);
    caret_ = anchor_ = caret_ + kept.size();
    return erased || !kept.empty();
}

bool LineEditor::Backspace() {
    if (EraseSelection()) return true;
    if (caret_ == 0) return false;
    anchor_ = utf8::PreviousCharacterStart(text_, caret_);
    return EraseSelection();
}

bool LineEditor::EraseSelection() {
    if (!hasSelection()) return false;
    const std::size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    caret_ = anchor_ = start;
    return true;
}

std::size_t LineEditor::RoomLeft() const {
    if (characterLimit_ == 0) return std::numeric_limits<std::size_t>::max();
    const std::size_t used = utf8::CountCharacters(text_);
    const auto limit = static_cast<std::size_t>(characterLimit_);
    // The subtraction is unsigned and would wrap to a huge room if the text were over the limit.
    return used < limit ? limit - used : 0;
}

}  // namespace engine
