/*
 * Turns game values into the texts of the pause and result panels and the icon numbers for the
 * ball on. The functions work from their inputs and constant tables and return plain values,
 * leaving the display to the caller.
 */
#include "game/ui/ScreenTexts.h"

#include "game/core/RackTables.h"
#include "game/rules/SnookerRules.h"
#include "game/ui/UiState.h"

namespace game {
namespace {

std::string Highlight(const std::string& value) { return "<color=#FFE000>" + value + "</color>"; }
std::string Highlight(int value) { return Highlight(std::to_string(value)); }

std::string PauseGameLine(const PauseTextInput& input) {
    if (input.modeType == MODE_TYPE::PRACTICE)
        return "Playing Snooker Practice\nRack: " + Highlight(input.practiceCurRackNum + 1);
    // Starts with a line break because PauseHead ends its player line without one.
    std::string line = "\nCurrent Break: " + Highlight(input.snkrCurrentBreak);
    if (input.pointsRemaining) line += "\nPoints Remaining: " + Highlight(*input.pointsRemaining);
    return line;
}

std::string PauseHead(const PauseTextInput& input) {
    std::string head;
    // racksPlayed counts finished racks, so with 2 finished the rack in play is shown as 3.
    if (input.racksSelected > 0) head = "Rack: " + Highlight(input.racksPlayed + 1) + "\n";
    if (input.modeType != MODE_TYPE::PRACTICE) head += "Player: " + Highlight(input.playerToMove);
    return head;
}

}  // namespace

std::string PauseStatsText(const PauseTextInput& input) { return PauseHead(input) + PauseGameLine(input); }

// Against the computer the offer stands only on player 1's turn; practice never has it.
bool PauseOffersConcession(MODE_TYPE modeType, TURN currentTurn) {
    return modeType == MODE_TYPE::VS_HUMAN ||
           (modeType == MODE_TYPE::VS_CPU && currentTurn == TURN::PLAYER_1);
}

ResultTexts ResultPanelTexts(const ResultInput& input) {
    ResultTexts texts;
    for (std::size_t i = 0; i < texts.scores.size(); ++i)
        texts.scores[i] = std::to_string(input.scores[i]) + " Points";
    const std::string frames =
        std::to_string(input.playersRackWonArray[0]) + " - " + std::to_string(input.playersRackWonArray[1]);
    // racksSelected is a position in the table, not a number of racks, and must lie within it.
    // Where the entry is 3, two racks played still offer the next one and three complete the game.
    texts.nextRack =
        input.racksPlayed < RackTables::racksToPlay[static_cast<std::size_t>(input.racksSelected)];
    if (texts.nextRack) {
        texts.title = "Rack " + std::to_string(input.racksPlayed) + " Complete";
        texts.buttons = {"NEXT RACK", "QUIT GAME"};
        texts.rackText = frames;
    } else {
        texts.title = "Game Complete";
        texts.buttons = {"PLAY AGAIN", "MAIN MENU"};
        if (input.racksSelected > 0) texts.rackText = frames;
    }
    return texts;
}

BallOnIcons BallOnIconsFor(int ballOn) {
    // Handled before the arithmetic below, which holds only for a red or a colour's value.
    if (ballOn == kAnyColourOn) return {UiState::kAnyColourIcon};
    // A red is entry 16 and the colours follow it, yellow (value 2) to black.
    const auto icon = static_cast<std::size_t>(ballOn) + UiState::kRedBallIcon - kRedOn;
    if (ballOn == kRedOn) return {icon};
    if (ballOn == kBlackValue) return {icon, BallOnIcons::Next::Hidden};
    // Yellow, value 2, gives icon 17 with 18 as the next; black has returned already, as no colour
    // follows it.
    return {icon, BallOnIcons::Next::Shown, icon + 1};
}

}  // namespace game
