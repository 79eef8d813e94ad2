#pragma once
// Who breaks a frame and what the notification says, decided from the match's counters alone so
// that every branch can be checked without a table.
#include <array>
#include <string>

#include "game/core/Enums.h"

namespace game {

struct TossInput {
    MODE_TYPE modeType = MODE_TYPE::VS_CPU;
    // Frames already finished in this match, and the index of the match length.
    int racksPlayed = 0;
    int racksSelected = 0;
    bool playingFirstMatch = true;
    // The winner of the frame just finished; he breaks the next one.
    TURN gameWinner = TURN::PLAYER_1;
    int practiceCurRackNum = 0;
    std::array<std::string, 2> playerNames;
};

struct TossResult {
    TURN turn = TURN::PLAYER_1;
    std::string text;
};

// Needs a draw only on the first frame of a match outside practice.
bool TossNeedsDraw(const TossInput& input);
// `draw` is a uniform integer in [0, 100), read only when TossNeedsDraw says so.
TossResult DecideToss(const TossInput& input, int draw);

}  // namespace game
