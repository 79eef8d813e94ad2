// The statistics rows' texts from a save record, and durations as hours, minutes and seconds.
#include <gtest/gtest.h>

#include "game/persistence/SaveBlock.h"
#include "game/ui/StatsRows.h"

namespace {

// Parts that are zero are skipped, but hours and minutes bring their own blank after them, so 3600
// gives "1h " and 60 gives "1m " with the blank at the end. 7322 is 2 × 3600 + 2 × 60 + 2. Zero
// and negative durations both show dashes.
TEST(StatsRows, FormatTimeLeavesOutWhatIsNothing) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "- -"},    {-5, "- -"},   {45, "45s"},        {60, "1m "},
                 {61, "1m 1s"}, {3600, "1h "}, {3661, "1h 1m 1s"}, {7322, "2h 2m 2s"}};
    for (const auto& c : cases) EXPECT_EQ(game::FormatTime(c.seconds), c.shown) << c.seconds;
}

TEST(StatsRows, EachRowNamesItsFigureFromTheRecord) {
    game::SaveBlock save;
    // The figures all differ, so a row that read the wrong field would show a wrong number.
    save.gamesWonVsCPU = 3;
    save.gamesPlayedVsCPU = 8;
    save.gamesWonVsHuman = 1;
    save.gamesPlayedVsHuman = 4;
    save.ballsPotted = 120;
    save.snHiBrk = 41;
    save.snHiFrmScr = 77;
    save.timePlayed = 61;
    const auto rows = game::StatsRows(save);
    const std::pair<const char*, const char*> expected[] = {
        {"GAMES WON <color=orange>[ vs CPU ]</color> :", "3 of 8"},
        {"GAMES WON <color=orange>[ PASS n PLAY ]</color> :", "1 of 4"},
        {"BALLS POCKETED :", "120"},
        {"HIGHEST BREAK :", "41"},
        {"BEST FRAME SCORE :", "77"},
        {"TOTAL TIME PLAYED :", "1m 1s"}};
    // Rows are matched by position, so a row added to StatsRows needs its entry at the same place
    // in the expected list.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].title, expected[i].first);
        EXPECT_EQ(rows[i].value, expected[i].second);
    }
}

}  // namespace
