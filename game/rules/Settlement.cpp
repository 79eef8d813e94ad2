// Settling a shot under the rules once every ball stands: points or the penalty, the end of the
// frame, a tie on the black, the colours back and the next ball on.
#include <algorithm>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/rules/SnookerRules.h"
#include "game/ui/NotificationScript.h"

namespace game {
namespace {

constexpr float kTieNotificationSeconds = 7.0f;

}  // namespace

void MainScript::SnookerOnBalStand(bool& sR) {
    const ShotSettlement r =
        SettleShot(*this, *this, currentTurn, ColoursOffTable(), [] { return engine::Rng().Range(0, 2); });
    AwardShot(r);
    snookerNominatedBall = kNoNomination;
    if (r.end == FrameEnd::Won) {
        FrameWonOnTheBlack(r.winner);
        sR = true;
        return;
    }
    if (r.end == FrameEnd::TiedBlack) TieOnTheBlack(r.winner);
    PutColoursBack(r.reSpot);
    snookerTargetBall = r.nextBallOn;
    ShowBallOnIndicator();
}

void MainScript::AwardShot(const ShotSettlement& r) {
    foulInThisTurn = r.foul;
    snookerSettledPenalty = r.foul ? r.penalty : 0;
    if (r.foul) {
        if (r.missed) NotificationScript::optionalTextPrefix = "Missed! ";
        SnookerGivePenaltyPoints(r.penalty);
        return;
    }
    SnookerGiveScorePoints(currentTurn, r.points);
    snkrCurrentBreak = r.breakAfter;
    SaveBlock& save = SaveSystem::saveData;
    if (currentTurn == TURN::PLAYER_1) save.snHiBrk = std::max(save.snHiBrk, snkrCurrentBreak);
}

void MainScript::FrameWonOnTheBlack(TURN winner) {
    gameWinner = winner;
    CalculateRacks();
    // The shot's own line comes before the frame's end.
    EmitSettled();
    EmitFrameEnd("black");
    ScheduleGameOverWithNotif("Game Completed");
}

// The lots have chosen who plays the re-spotted black, with the cue ball in hand. The cue ball goes
// back first so that the black finds its own spot free, and the black goes to it wherever it stood.
void MainScript::TieOnTheBlack(TURN first) {
    currentTurn = first;
    snkrCurrentBreak = 0;
    // The chosen player's visit begins now: the turn does not pass again, and no second ball in hand.
    ballPottedInThisTurn = true;
    foulInThisTurn = false;
    ResetCueBallToStart();
    balls[RosterIndexOfColour(kBlackValue)].gObj->SetActive(false);
    KeepCueBallClear();
    bBallInHand = true;
    if (IsHumanPlayer()) GoToBallInHand();
    if (IsAIPlaying()) aiBallsPottedInThisTurn = 0;
    SetAllBallKinematic(true, 99, T_SB_COUNT, balls);
    NotificationShow("Scores Tied, Re-spotting the Black.\n" +
                         SaveSystem::saveData.playerNames[PlayerIndex(first)] +
                         " won the toss and will strike first.",
                     kTieNotificationSeconds);
}

ColoursOff MainScript::ColoursOffTable() const {
    ColoursOff off{};
    for (int value = kYellowValue; value <= kBlackValue; ++value)
        off[static_cast<std::size_t>(value - kYellowValue)] =
            !balls[RosterIndexOfColour(value)].gObj->activeSelf();
    return off;
}

void MainScript::SnookerGiveScorePoints(TURN toPlayer, int val) {
    const std::size_t player = PlayerIndex(toPlayer);
    snookerScoresVal[player] += val;
    igPlayerScoreTexts[player]->text = std::to_string(snookerScoresVal[player]);
}

void MainScript::SnookerGivePenaltyPoints(int val) {
    SnookerGiveScorePoints(Opponent(currentTurn), PenaltyPoints(val));
}

int MainScript::SnookerCalculateRemainingPoints() const { return RemainingPoints(*this); }

}  // namespace game
