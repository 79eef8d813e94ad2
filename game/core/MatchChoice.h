#pragma once
// What a player chooses before a match: the play type, the reds, the match length and the
// computer's level. The options screen and the quick start both hand it to the controller.
#include "game/core/Enums.h"

namespace game {

struct MatchChoice {
    MODE_TYPE modeType = MODE_TYPE::VS_HUMAN;
    // Indexes into the red counts {15, 10, 6, 3} and the match lengths {1, 3, 5}.
    int redIndex = 0;
    int racksIndex = 0;
    AI_DIFFICULTY level = AI_DIFFICULTY::EASY;
};

}  // namespace game
