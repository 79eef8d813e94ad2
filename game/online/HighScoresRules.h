#pragma once
// The leaderboard's decisions, apart from the screen: reading a fetched board, whether a score is
// worth sending, where the player's row is, and the rank estimated for a player not on the board.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr int T_SC = 25;

// Per row: the player identifier, the name and the score, as received.
using HighScoresRows = std::array<std::array<std::string, 3>, T_SC>;

struct HighScoresBoard {
    HighScoresRows rows;
    // The score on the last row, read as an integer.
    int minScore = 0;
};

// A good fetch: the request succeeded and its reply, trimmed, is exactly T_SC lines of at least three
// comma-separated fields whose last line's score is an integer. Anything else is a failed fetch.
std::optional<HighScoresBoard> ReadHighScores(bool succeeded, std::string_view reply);
// Only a score that would enter the board as last fetched is sent.
bool ScoreEntersBoard(int score, int minScore);
// The row holding `playerId`, or -1.
int OwnRowIndex(const HighScoresRows& rows, std::string_view playerId);
// (minScore - score) x multiplier + 27, never better than the first place below the board.
std::string OutPlaceRank(int minScore, int score, int multiplier);

}  // namespace game
