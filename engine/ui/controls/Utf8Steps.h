#pragma once
// Stepping through UTF-8 text a whole character at a time, so an edit never splits a character's
// bytes. Broken sequences count as one character per byte: editing keeps moving, whatever arrived.
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Bytes taken by the character that starts at `offset` (1 for a broken one); 0 at the end.
std::size_t CharacterLength(std::string_view text, std::size_t offset);
// Whether the bytes at `offset` start a well-formed character.
bool IsWellFormedAt(std::string_view text, std::size_t offset);
// The start of the character before `offset`; 0 at the start.
std::size_t PreviousCharacterStart(std::string_view text, std::size_t offset);
// `offset` moved back to the start of the character it falls in, and kept within the text.
std::size_t CharacterStartAtOrBefore(std::string_view text, std::size_t offset);
std::size_t CountCharacters(std::string_view text);
// The byte offset of character number `index`, or the text's size past its last character.
std::size_t OffsetOfCharacter(std::string_view text, std::size_t index);

}  // namespace engine::utf8
