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

// The rating prompt.
inline constexpr const char* kRateMessage = "Canvas/A/RateGameMsg/Box/Message";
inline constexpr const char* kRateLater = "Canvas/A/RateGameMsg/Box/Later";
inline constexpr const char* kRateNow = "Canvas/A/RateGameMsg/Box/RateNow";

// The advertising component's object, and the desktop's house advert.
inline constexpr const char* kAdsObject = "AdsObj";
inline constexpr const char* kHouseAd = "Canvas/A/HouseAd";
inline constexpr const char* kHouseAdClose = "Canvas/A/HouseAd/CloseBtn";

// The promotion popup.
inline constexpr const char* kPromo = "Canvas/A/NewGamePromo";
inline constexpr const char* kPromoPicture = "Canvas/A/NewGamePromo/BGBlack";

}  // namespace game::online_paths
