#pragma once
// The player's settings and lifetime statistics: everything the save file holds, with its defaults.
// The fields are stored under their own names in this order (SaveBlockJson). Some belong to the
// other games that share the format; they are kept so that they are written back unchanged.
#include <array>
#include <string>

#include "game/core/Enums.h"

namespace game {

struct SaveBlock {
    // The player's identifier on the leaderboard; empty until one is generated.
    std::string kvPlayerID;
    // An empty second name is replaced by that player's avatar name at start-up.
    std::array<std::string, 2> playerNames{"", ""};
    std::array<int, 2> chosenAvatar{0, 1};
    std::array<int, 2> selectedCue{1, 1};
    GUIDE_TYPE guideType = GUIDE_TYPE::LONG;
    bool tapToAimEnabled = true;
    bool autoAimEnabled = true;
    std::array<CONTROLS, 2> controlMode{CONTROLS::DRAG_N_RELEASE, CONTROLS::DRAG_N_RELEASE};
    std::array<HAND_MODE, 2> handMode{HAND_MODE::RIGHT, HAND_MODE::RIGHT};
    float sensitivityValue = 1.0f;
    bool soundEnabled = true;
    // 0 to 1.
    float musicVolVal = 0.75f;
    AI_DIFFICULTY aiDifficulty = AI_DIFFICULTY::EASY;
    std::array<int, 2> selectedStriker{0, 0};
    float crrmPowderVal = 0.0f;
    int crrmChallUnlocked = 0;
    // 0 dark, 1 light.
    int selectedBorder = 0;
    int selectedTable = 0;
    // 0 is no pattern.
    int selectedPattern = 0;
    bool roomEnabled = true;
    bool diamondsEnabled = false;
    // Whole seconds spent in games.
    int timePlayed = 0;
    int gamesPlayedVsCPU = 0;
    // Won by player 1.
    int gamesWonVsCPU = 0;
    int gamesPlayedVsHuman = 0;
    int gamesWonVsHuman = 0;
    // Pocketed while a human was playing.
    int ballsPotted = 0;
    int ttBestScore = 0;
    int matrixBestScore = 0;
    int crrmBestTTScore = 0;
    int crrmPucksPotted = 0;
    // Player 1's highest break and highest frame score.
    int snHiBrk = 0;
    int snHiFrmScr = 0;
    // Show the help before the first frame of a launch.
    bool bShowHelp = true;
    // Index into the red counts on offer.
    int snkrRedSelected = 0;

    bool operator==(const SaveBlock&) const = default;
};

}  // namespace game
