/*
 * Checks the fields of a submitted score and builds a Submission only when all of them pass.
 * CheckSubmission pulls each field through the lookup it is given, sends numbers to ParseBounded
 * and the name to CleanName, which walks it one UTF-8 sequence at a time through SequenceLength.
 * The functions keep no state, so they can run on several threads at once.
 */
#include "apps/tavrin-server/Submission.h"

#include <algorithm>
#include <charconv>

namespace server {
namespace {

// The length of the UTF-8 sequence starting at `text[at]`, or 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) return 1;
    // The lead byte's high bits give the length and its low bits start the code point. For C3 A9,
    // 0xC3 leaves 3, and (3 << 6) | 0x29 is 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop, so a sequence cut off at the end is refused rather than read past.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest code point that needs so many bytes. It refuses overlong
    // forms: C0 AF decodes to 0x2F, below 0x80. Surrogates and codes past 0x10FFFF are refused
    // too.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    // C1 controls, and the line and paragraph separators.
    if ((code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029) return 0;
    return length;
}

bool IsIdentifierCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

// " Ann, B " loses its comma and then its outer spaces, and comes back as "Ann B".
std::optional<std::string> CleanName(std::string_view name) {
    std::string clean;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = SequenceLength(name, at);
        if (length == 0) return std::nullopt;
        const auto c = static_cast<unsigned char>(name[at]);
        // SequenceLength accepts all of ASCII, so control characters are caught here; a line break
        // would split a board line.
        if (length == 1 && (c < 0x20 || c == 0x7F)) return std::nullopt;
        if (name[at] != ',') clean.append(name.substr(at, length));
        at += length;
    }
    // Only spaces, or nothing, left over counts as no name. Commas are already gone, so ", ," is
    // refused as well.
    const std::size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    clean = clean.substr(first, clean.find_last_not_of(' ') - first + 1);
    // Counts the bytes that are not UTF-8 continuations, so twenty two-byte letters are 20
    // characters, not 40.
    const auto characters = std::count_if(
        clean.begin(), clean.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (static_cast<std::size_t>(characters) > kMaxNameCharacters) return std::nullopt;
    return clean;
}

std::optional<std::int64_t> ParseBounded(std::string_view text, std::int64_t min, std::int64_t max) {
    // Nineteen digits is the length of the largest 64-bit value; leading zeros count towards it.
    if (text.empty() || text.size() > 19 || text.front() == '+' || text.front() == '-') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text, so "12x" is refused.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

bool SameKey(std::string_view given, std::string_view key) {
    // A length mismatch is recorded first, so a text that merely begins with the key still fails.
    // The loop gathers differences without leaving early.
    unsigned char difference = given.size() == key.size() ? 0 : 1;
    for (std::size_t i = 0; i < key.size(); ++i) {
        difference |= static_cast<unsigned char>(key[i] ^ (i < given.size() ? given[i] : 0));
    }
    return difference == 0;
}

// A missing field is read as empty, which each check refuses. The first failure decides the error
// text.
SubmissionCheck CheckSubmission(const FormLookup& field) {
    const auto gameId = ParseBounded(field("gameId").value_or(""), 1, kMaxGameId);
    if (!gameId) return {std::nullopt, "bad gameId"};
    const auto score = ParseBounded(field("gameScore").value_or(""), 0, kMaxScore);
    if (!score) return {std::nullopt, "bad gameScore"};
    const std::string uid = field("uid").value_or("");
    if (uid.empty() || uid.size() > kMaxIdentifierLength) return {std::nullopt, "bad uid"};
    // These characters are all ASCII and include no comma, so the identifier cannot break a board
    // line.
    for (const char c : uid) {
        if (!IsIdentifierCharacter(c)) return {std::nullopt, "bad uid"};
    }
    std::optional<std::string> name = CleanName(field("playerName").value_or(""));
    if (!name) return {std::nullopt, "bad playerName"};
    return {Submission{*gameId, uid, std::move(*name), *score}, ""};
}

}  // namespace server
