#pragma once
// The scene paths of the online services' screens, kept once for the content that builds them, the
// game that finds them and the tests that press them.
namespace game::online_paths {

// The leaderboard, and its parts below it.
inline constexpr const char* kHighScoresParent = "Canvas/A/HighScores/HighScoresParent";
inline constexpr const char* kHighScoresRows =
    "Canvas/A/HighScores/HighScoresParent/Panel/ScrollArea/Contents";
inline constexpr const char* kHighScoresError = "Canvas/A/HighScores/HighScoresParent/Panel/ErrorText";
inline constexpr const char* kHighScoresLoading = "Canvas/A/HighScores/HighScoresParent/LoadingRound";
inline constexpr const char* kHighScoresOutPlace = "Canvas/A/HighScores/HighScoresParent/Panel/OutPlace";

}  // namespace game::online_paths
