// Who breaks a frame and what the players are told, for every kind of frame.
#include <gtest/gtest.h>

#include "game/core/Toss.h"

namespace {

using game::MODE_TYPE;
using game::TURN;

// The draw is passed in, so each outcome can be repeated exactly. A draw up to 75 gives the break
// to player 1 and 76 gives it to player 2, except on the first toss after launch, where even 99
// leaves it with player 1.
TEST(TossTest, BreakerAndTextForEveryKindOfFrame) {
    // Later frames and practice ignore the draw: the second frame keeps the winner, PLAYER_2,
    // although 0 would pick player 1, and practice returns PLAYER_1 despite 99 and a stored
    // PLAYER_2. Frames and racks count from 0 but are shown from 1, so rack 2 reads "Rack: 3". The
    // rack heading is left out for a match of one frame.
    const struct {
        const char* what;
        game::TossInput input;
        int draw;
        TURN turn;
        const char* text;
    } cases[] = {
        {"first toss after launch, draw high",
         {MODE_TYPE::VS_CPU, 0, 0, true, TURN::PLAYER_1, 0, {"Ann", "CPU"}},
         99,
         TURN::PLAYER_1,
         "Ann has won the toss and will break."},
        {"later match, draw 76",
         {MODE_TYPE::VS_HUMAN, 0, 0, false, TURN::PLAYER_1, 0, {"Ann", "Bob"}},
         76,
         TURN::PLAYER_2,
         "Bob has won the toss and will break."},
        {"later match, draw 75",
         {MODE_TYPE::VS_HUMAN, 0, 0, false, TURN::PLAYER_1, 0, {"Ann", "Bob"}},
         75,
         TURN::PLAYER_1,
         "Ann has won the toss and will break."},
        {"first frame of three",
         {MODE_TYPE::VS_HUMAN, 0, 1, false, TURN::PLAYER_1, 0, {"Ann", "Bob"}},
         10,
         TURN::PLAYER_1,
         "[ Rack: 1 ]\nAnn has won the toss and will break."},
        {"second frame: the winner breaks",
         {MODE_TYPE::VS_CPU, 1, 1, false, TURN::PLAYER_2, 0, {"Ann", "CPU"}},
         0,
         TURN::PLAYER_2,
         "[ Rack: 2 ]\nCPU to Play"},
        {"practice",
         {MODE_TYPE::PRACTICE, 0, 0, false, TURN::PLAYER_2, 2, {"Ann", "Bob"}},
         99,
         TURN::PLAYER_1,
         "Practice (Free Play Mode)\nRack: 3"},
    };
    for (const auto& c : cases) {
        const game::TossResult toss = game::DecideToss(c.input, c.draw);
        EXPECT_EQ(toss.turn, c.turn) << c.what;
        EXPECT_EQ(toss.text, c.text) << c.what;
    }
}

// A draw is needed only when the frame index is 0 and the mode is not practice, the cases where
// DecideToss depends on it.
TEST(TossTest, OnlyTheFirstFrameOfAMatchIsDrawnFor) {
    EXPECT_TRUE(game::TossNeedsDraw({MODE_TYPE::VS_CPU, 0, 2, false, TURN::PLAYER_1, 0, {}}));
    EXPECT_FALSE(game::TossNeedsDraw({MODE_TYPE::VS_CPU, 1, 2, false, TURN::PLAYER_1, 0, {}}));
    EXPECT_FALSE(game::TossNeedsDraw({MODE_TYPE::PRACTICE, 0, 0, false, TURN::PLAYER_1, 0, {}}));
}

}  // namespace
