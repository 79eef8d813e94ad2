/*
 * Parses the leaderboard's text reply strictly and answers the questions the screen asks of it,
 * without state or drawing. One flaw in the layout rejects the whole board, so callers get 25
 * filled rows or nothing. Parsing works on views into the reply, and the accepted fields are
 * copied into strings the board owns.
 */
#include "game/online/HighScoresRules.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace game {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
// The board shows T_SC rows; the first place off it is the next one.
constexpr long long kFirstPlaceOffBoard = T_SC + 1;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Keeps empty parts: "a,,b" gives three, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12 " and "12a" fail, as does a number too large for
    // int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<HighScoresBoard> ReadHighScores(bool succeeded, std::string_view reply) {
    const std::string_view text = Trimmed(reply);
    if (!succeeded || text.empty()) return std::nullopt;
    const std::vector<std::string_view> lines = Split(text, '\n');
    // The trim has already removed a final newline, which would otherwise count as a 26th, empty
    // line.
    if (lines.size() != static_cast<std::size_t>(T_SC)) return std::nullopt;
    HighScoresBoard board;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = Split(lines[i], ',');
        if (fields.size() < 3) return std::nullopt;
        for (std::size_t f = 0; f < 3; ++f) board.rows[i][f] = std::string(fields[f]);
    }
    const std::optional<int> last = WholeNumber(board.rows[T_SC - 1][2]);
    if (!last) return std::nullopt;
    board.minScore = *last;
    return board;
}

bool ScoreEntersBoard(int score, int minScore) { return score > minScore; }

int OwnRowIndex(const HighScoresRows& rows, std::string_view playerId) {
    // Places nobody holds yet carry no identifier.
    if (playerId.empty()) return -1;
    for (int i = 0; i < T_SC; ++i) {
        if (rows[static_cast<std::size_t>(i)][0] == playerId) return i;
    }
    return -1;
}

std::string OutPlaceRank(int minScore, int score, int multiplier) {
    // Widened before subtracting, so distant scores cannot overflow int. With minScore 10 and
    // multiplier 2, a score of 4 gives 39; a score of 30 gives -13, raised to 26 below.
    const long long rank = (static_cast<long long>(minScore) - score) * multiplier + 27;
    return std::to_string(std::max(rank, kFirstPlaceOffBoard));
}

}  // namespace game
