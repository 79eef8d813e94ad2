#pragma once
// What the pause panel and the result panel say, whether the pause panel offers a concession, and
// which ball icons the in-game panel shows for the ball on, decided from the match's counters alone
// so that every case can be checked without a scene.
#include <array>
#include <optional>
#include <string>

#include "game/core/Enums.h"

namespace game {

struct PauseTextInput {
    MODE_TYPE modeType = MODE_TYPE::VS_CPU;
    // Index of the match length: above 0 a match of several frames.
    int racksSelected = 0;
    int racksPlayed = 0;
    int practiceCurRackNum = 0;
    int snkrCurrentBreak = 0;
    // The points still on the table; none leaves the line out.
    std::optional<int> pointsRemaining;
    std::string playerToMove;
};
// The pause panel's status paragraph, in rich text.
std::string PauseStatsText(const PauseTextInput& input);

// The human may concede against a second human, or against the computer on his own turn.
bool PauseOffersConcession(MODE_TYPE modeType, TURN currentTurn);

struct ResultInput {
    int racksSelected = 0;
    int racksPlayed = 0;
    std::array<int, 2> playersRackWonArray{0, 0};
    std::array<int, 2> scores{0, 0};
};
struct ResultTexts {
    std::string title;
    std::array<std::string, 2> scores;
    // The frames won, empty for a single frame.
    std::string rackText;
    std::array<std::string, 2> buttons;
    // The first button offers the next frame of an undecided match, not a new match.
    bool nextRack = false;
};
ResultTexts ResultPanelTexts(const ResultInput& input);

// The ball-on indicator's icons (entries of the ball icon list): the ball on, and in the final
// sequence the colour after it.
struct BallOnIcons {
    enum class Next { Unchanged, Shown, Hidden };
    std::size_t icon = 0;
    Next next = Next::Unchanged;
    std::size_t nextIcon = 0;
};
BallOnIcons BallOnIconsFor(int ballOn);

}  // namespace game
