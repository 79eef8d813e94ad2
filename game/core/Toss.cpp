#include "game/core/Toss.h"

namespace game {
namespace {

// A later toss goes to player 2 on a draw above this, 24 times in 100.
constexpr int kSecondPlayerAbove = 75;

std::string RackPrefix(int rackNumber) { return "[ Rack: " + std::to_string(rackNumber) + " ]\n"; }

std::string NameOf(const TossInput& input, TURN turn) {
    return input.playerNames[static_cast<std::size_t>(turn)];
}

}  // namespace

bool TossNeedsDraw(const TossInput& input) {
    return input.modeType != MODE_TYPE::PRACTICE && input.racksPlayed == 0;
}

TossResult DecideToss(const TossInput& input, int draw) {
    if (input.modeType == MODE_TYPE::PRACTICE) {
        return {TURN::PLAYER_1,
                "Practice (Free Play Mode)\nRack: " + std::to_string(input.practiceCurRackNum + 1)};
    }
    if (input.racksPlayed > 0) {
        return {input.gameWinner,
                RackPrefix(input.racksPlayed + 1) + NameOf(input, input.gameWinner) + " to Play"};
    }
    // The first toss after launch always goes to player 1.
    const TURN turn = !input.playingFirstMatch && draw > kSecondPlayerAbove ? TURN::PLAYER_2 : TURN::PLAYER_1;
    const std::string prefix = input.racksSelected != 0 ? RackPrefix(input.racksPlayed + 1) : "";
    return {turn, prefix + NameOf(input, turn) + " has won the toss and will break."};
}

}  // namespace game
