#pragma once
// What a player chooses before a match: the play type, the reds, the match length and the
// computer's level. The options screen and the quick start both hand it to the controller.
#include <array>
#include <optional>
#include <string_view>

#include "game/core/Enums.h"

namespace game {

// How the command line and table-position files name the play types (by MODE_TYPE) and the
// computer's levels (by AI_DIFFICULTY).
inline constexpr std::array<std::string_view, 3> kPlayTypeNames{"vs-cpu", "vs-human", "practice"};
inline constexpr std::array<std::string_view, 3> kLevelNames{"easy", "medium", "hard"};

struct MatchChoice {
    explicit MatchChoice(MODE_TYPE modeType = MODE_TYPE::VS_HUMAN, int redIndex = 0, int racksIndex = 0,
                         std::optional<AI_DIFFICULTY> level = std::nullopt)
        : modeType(modeType), redIndex(redIndex), racksIndex(racksIndex), level(level) {}

    MODE_TYPE modeType;
    // Indexes into the red counts {15, 10, 6, 3} and the match lengths {1, 3, 5}.
    int redIndex;
    int racksIndex;
    // Unset keeps the saved level.
    std::optional<AI_DIFFICULTY> level;
    // The computer plays player 1 too, at `firstLevel` (unset: at `level`), and the match plays
    // itself through to its end.
    bool demo = false;
    std::optional<AI_DIFFICULTY> firstLevel;
};

}  // namespace game
