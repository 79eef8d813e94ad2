#pragma once
// What the submit endpoint accepts. Every field is bounded and checked here, before anything
// reaches the store, so a row on the board is always one line of three plain fields.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Characters of a name; the board shows no more.
inline constexpr std::size_t kMaxNameCharacters = 20;
inline constexpr std::size_t kMaxIdentifierLength = 32;
inline constexpr std::int64_t kMaxScore = 1'000'000'000;
inline constexpr std::int64_t kMaxGameId = 1'000'000;

struct Submission {
    std::int64_t gameId = 0;
    std::string uid;
    std::string name;
    std::int64_t score = 0;
};

struct SubmissionCheck {
    std::optional<Submission> submission;
    // Why it was refused, for the reply; never holds what was sent.
    std::string error;
};

// `field` gives a form field's value, or nothing when it is missing.
using FormLookup = std::function<std::optional<std::string>(std::string_view field)>;

// The name with commas taken out; refused when it is not UTF-8, holds a control character, is
// empty once trimmed or is longer than kMaxNameCharacters.
std::optional<std::string> CleanName(std::string_view name);
SubmissionCheck CheckSubmission(const FormLookup& field);
// A whole number in [min, max] written in plain decimal digits.
std::optional<std::int64_t> ParseBounded(std::string_view text, std::int64_t min, std::int64_t max);
// Compares in time that depends only on the lengths, so the key cannot be found byte by byte.
bool SameKey(std::string_view given, std::string_view key);

}  // namespace server
