#include "engine/ui/controls/Utf8Steps.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length announced by a leading byte; 0 for a byte that cannot lead.
std::size_t AnnouncedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The bytes a second byte may take after `lead`: narrower after the leads whose full range would
// allow overlong forms, UTF-16 surrogates or values past U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second <= 0x8F;
    return true;
}

}  // namespace

bool IsWellFormedAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return false;
    const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[offset]));
    if (length == 0 || offset + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) return false;
    }
    return length == 1 || SecondByteFits(static_cast<unsigned char>(text[offset]),
                                         static_cast<unsigned char>(text[offset + 1]));
}

std::size_t CharacterLength(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return 0;
    if (!IsWellFormedAt(text, offset)) return 1;
    return AnnouncedLength(static_cast<unsigned char>(text[offset]));
}

std::size_t CharacterStartAtOrBefore(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    // A well-formed character is at most four bytes: look back that far for the one covering it.
    for (std::size_t back = 1; back <= 3 && back <= offset; ++back) {
        const std::size_t start = offset - back;
        if (IsWellFormedAt(text, start) && start + CharacterLength(text, start) > offset) return start;
    }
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
