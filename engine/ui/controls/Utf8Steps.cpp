/*
 * Walks UTF-8 text by character on top of DecodeUtf8At, which is asked only about offsets inside
 * the text. Forward walks add CharacterLength until the text ends; backward steps try the few
 * bytes before an offset for a character that covers it.
 */
#include "engine/ui/controls/Utf8Steps.h"

#include "engine/ui/text/Utf8.h"

namespace engine::utf8 {

bool IsWellFormedAt(std::string_view text, std::size_t offset) {
    return offset < text.size() && DecodeUtf8At(text, offset).wellFormed;
}

std::size_t CharacterLength(std::string_view text, std::size_t offset) {
    return offset < text.size() ? DecodeUtf8At(text, offset).length : 0;
}

std::size_t CharacterStartAtOrBefore(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    // A well-formed character is at most four bytes: look back that far for the one covering it.
    for (std::size_t back = 1; back <= 3 && back <= offset; ++back) {
        // In the bytes 61 C3 A9, offset 2 is inside a two-byte character: one step back finds it
        // at 1, and 1 + 2 > 2, so 1 is returned.
        const std::size_t start = offset - back;
        if (IsWellFormedAt(text, start) && start + CharacterLength(text, start) > offset) return start;
    }
    // Nothing earlier covers this byte, so it starts a character or is a stray one standing alone.
    return offset;
}

std::size_t PreviousCharacterStart(std::string_view text, std::size_t offset) {
    if (offset == 0) return 0;
    return CharacterStartAtOrBefore(text, offset - 1);
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += CharacterLength(text, offset)) ++count;
    return count;
}

std::size_t OffsetOfCharacter(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < index && offset < text.size(); ++i) offset += CharacterLength(text, offset);
    return offset;
}

}  // namespace engine::utf8
