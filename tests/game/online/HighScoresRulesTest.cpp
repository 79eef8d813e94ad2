// Reading a fetched board, and the rank estimated for a player off it.
#include <gtest/gtest.h>

#include "game/online/HighScoresRules.h"

namespace {

// Builds the rows as "U,N,99", "U,N,98" and so on, then adds `last` with no newline after it, so
// `lines` counts that row too. Board(25) runs from 99 down to 76 and ends in `last`; a test spoils
// a board by changing the count or that one row.
std::string Board(int lines, const std::string& last = "Z,Last,7") {
    std::string text;
    for (int i = 1; i < lines; ++i) text += "U,N," + std::to_string(100 - i) + "\n";
    return text + last;
}

TEST(HighScoresRulesTest, AGoodBoardIsTwentyFiveLinesOfThreeFieldsEndingInAWholeScore) {
    const auto board = game::ReadHighScores(true, "\n  " + Board(25, "Z,Last,7,extra") + "\r\n ");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->minScore, 7);
    EXPECT_EQ(board->rows[0][2], "99");
    EXPECT_EQ(board->rows[24][0], "Z");
    EXPECT_EQ(board->rows[24][1], "Last");
    struct Case {
        const char* what;
        bool succeeded;
        std::string reply;
    };
    // Each reply breaks one rule and keeps the others. The failed request carries a good board, so
    // the flag alone must reject it, and "A,1" in front of Board(24) still makes 25 lines, so the
    // missing field is what fails.
    const Case failed[] = {
        {"request failed", false, Board(25)},
        {"empty", true, " \n\t"},
        {"24 lines", true, Board(24)},
        {"26 lines", true, Board(26)},
        {"two fields", true, Board(25, "Z,7")},
        {"a middle line of two fields", true, "A,1\n" + Board(24)},
        {"a score that is no number", true, Board(25, "Z,Last,seven")},
        {"a score with more after it", true, Board(25, "Z,Last,7x")},
        {"a score beyond an int", true, Board(25, "Z,Last,99999999999")},
    };
    for (const Case& c : failed) EXPECT_FALSE(game::ReadHighScores(c.succeeded, c.reply)) << c.what;
}

TEST(HighScoresRulesTest, TheEstimatedRankIsNeverOnTheBoard) {
    // These results fit (first - second) * 123 + 27, held at 26 or more: 73 * 123 + 27 = 9006,
    // while -1 * 123 + 27 = -96 becomes 26. The last case has a difference of 4000000000, beyond a
    // 32-bit int.
    EXPECT_EQ(game::OutPlaceRank(0, 0, 123), "27");
    EXPECT_EQ(game::OutPlaceRank(76, 3, 123), "9006");
    EXPECT_EQ(game::OutPlaceRank(10, 11, 123), "26");
    EXPECT_EQ(game::OutPlaceRank(0, 2000000000, 123), "26");
    EXPECT_EQ(game::OutPlaceRank(2000000000, -2000000000, 123), "492000000027");
}

TEST(HighScoresRulesTest, OnlyABetterScoreIsSentAndOnlyAnIdentifierFindsItsRow) {
    EXPECT_TRUE(game::ScoreEntersBoard(1, 0));
    EXPECT_FALSE(game::ScoreEntersBoard(0, 0));
    game::HighScoresRows rows;
    rows[4][0] = "ME";
    EXPECT_EQ(game::OwnRowIndex(rows, "ME"), 4);
    EXPECT_EQ(game::OwnRowIndex(rows, "YOU"), -1);
    // Places nobody holds have no identifier; a player never matches them.
    EXPECT_EQ(game::OwnRowIndex(rows, ""), -1);
}

}  // namespace
