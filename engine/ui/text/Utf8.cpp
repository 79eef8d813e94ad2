/*
 * Decodes UTF-8 by matching the lead byte to a sequence length, then reading and checking the
 * tail. A failed check returns the default Utf8Character, whose length of 1 keeps DecodeUtf8
 * moving forward.
 */
#include "engine/ui/text/Utf8.h"

namespace engine {

namespace {

// The lead byte of a multi-byte sequence: its marker bits, the sequence's length and the smallest
// value that needs that length (anything below it is an overlong form).
struct LeadForm {
    unsigned char mask;
    unsigned char marker;
    std::size_t length;
    char32_t smallest;
};
constexpr LeadForm kLeadForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

Utf8Character DecodeTail(std::string_view text, std::size_t at, const LeadForm& form, char32_t value) {
    // Tested before the tail is read, so a sequence cut short never reads past the text.
    if (at + form.length > text.size()) return {};
    for (std::size_t i = 1; i < form.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return {};
        // Each tail byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // Overlong forms show only once the value is complete: C0 80 decodes to 0, below the 0x80 that
    // needs two bytes.
    if (value < form.smallest || surrogate || value > 0x10FFFF) return {};
    return {value, form.length, true};
}

}  // namespace

Utf8Character DecodeUtf8At(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1, true};
    for (const LeadForm& form : kLeadForms) {
        if ((lead & form.mask) != form.marker) continue;
        const char32_t value = lead & static_cast<unsigned char>(~form.mask);
        return DecodeTail(text, at, form, value);
    }
    return {};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    // A character takes at least one byte, so the byte count is enough room.
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character one = DecodeUtf8At(text, at);
        decoded.push_back(one.codePoint);
        at += one.length;
    }
    return decoded;
}

}  // namespace engine
