/*
 * Turns the save record's lifetime counters into six title and value pairs ready for display. It
 * only reads the record, and the order of the list is the order of the rows in the panel.
 */
#include "game/ui/StatsRows.h"

#include "game/persistence/SaveBlock.h"

namespace game {
namespace {

std::string OutOf(int won, int played) { return std::to_string(won) + " of " + std::to_string(played); }

}  // namespace

std::array<StatsRow, kStatsRowCount> StatsRows(const SaveBlock& save) {
    return {
        {{"GAMES WON <color=orange>[ vs CPU ]</color> :", OutOf(save.gamesWonVsCPU, save.gamesPlayedVsCPU)},
         {"GAMES WON <color=orange>[ PASS n PLAY ]</color> :",
          OutOf(save.gamesWonVsHuman, save.gamesPlayedVsHuman)},
         {"BALLS POCKETED :", std::to_string(save.ballsPotted)},
         {"HIGHEST BREAK :", std::to_string(save.snHiBrk)},
         {"BEST FRAME SCORE :", std::to_string(save.snHiFrmScr)},
         {"TOTAL TIME PLAYED :", FormatTime(save.timePlayed)}}};
}

// Hours are not capped at a day, so 90000 gives "25h ". The space belongs to the hour and minute
// parts, so 3661 gives "1h 1m 1s" and 60 gives "1m " with a trailing space.
std::string FormatTime(int t) {
    if (t <= 0) return "- -";
    const int h = t / 3600;
    const int m = (t / 60) % 60;
    const int s = t % 60;
    std::string text;
    if (t >= 3600) text += std::to_string(h) + "h ";
    if (m > 0) text += std::to_string(m) + "m ";
    if (s > 0) text += std::to_string(s) + "s";
    return text;
}

}  // namespace game
