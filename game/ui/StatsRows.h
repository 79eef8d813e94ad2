#pragma once
// The statistics panel's rows: what each says, from the save record, and how they stand in the
// panel's content (the first row is in the scene, the others are copies of it made at start-up).
#include <array>
#include <string>

namespace game {

struct SaveBlock;

inline constexpr int kStatsRowCount = 6;
// Each row stands this far below the one before it, and the content is this tall.
inline constexpr float kStatsRowStep = 62.0f;
inline constexpr float kStatsContentHeight = 412.0f;

struct StatsRow {
    std::string title;
    std::string value;
};

std::array<StatsRow, kStatsRowCount> StatsRows(const SaveBlock& save);

// A duration in whole seconds as hours, minutes and seconds, each left out when nothing ("1h ",
// "1m 1s"); "- -" for none.
std::string FormatTime(int t);

}  // namespace game
