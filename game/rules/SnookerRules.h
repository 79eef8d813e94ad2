#pragma once
// The decisions of a frame of snooker, as plain functions over the snooker state and the shot's
// flags: a pot and the first touch judged as they happen, the shot settled once every ball stands,
// the next ball on, the points still on the table and the computer's offer to concede. The
// controller's operations call them and do the scene work; the computer opponent can ask them too.
#include <array>
#include <functional>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/ShotFlags.h"
#include "game/rules/SnookerState.h"

namespace game {

// snookerTargetBall besides the colours 2-7: a red, or any colour after a red.
inline constexpr int kRedOn = 1;
inline constexpr int kAnyColourOn = 99;
inline constexpr int kYellowValue = 2;
inline constexpr int kBlackValue = 7;
// snookerNominatedBall while no colour is nominated.
inline constexpr int kNoNomination = 1;
// A foul gives the opponent at least, and at most, this much.
inline constexpr int kMinPenalty = 4;
inline constexpr int kMaxPenalty = 7;

// Whether each colour is off the table, indexed by value − 2 (yellow first, black last).
using ColoursOff = std::array<bool, 6>;

int RedsLeft(const SnookerState& s);
// The ball-on test: ball `number` may be struck first with `ballOn` on and `redsLeft` reds to pot.
bool IsBallOn(int number, int ballOn, int redsLeft);
// The other player.
TURN Opponent(TURN player);

// The strike: the shot's values start afresh, and while any colour is on, the colour in the cue's
// line (`aimedNumber`, 0 for no ball) is the nominated one.
void StartShot(SnookerState& s, int aimedNumber);

struct PotVerdict {
    bool legal = false;
    int value = 0;
};
// Ball `bN` dropping now: legal when it is the ball on; with any colour on, only the nominated colour
// as the first ball of the shot is.
PotVerdict JudgePot(const SnookerState& s, int bN);
// Judges the pot and books it: a red is counted down, a legal value joins the shot's points, an
// illegal one raises the shot's highest illegal value and makes the shot a foul. In practice only
// reds are counted, and the verdict is a legal one.
PotVerdict RecordPot(SnookerState& s, ShotFlags& f, int bN, MODE_TYPE mode);

// The cue ball's first contact, with ball `number`: recorded, nominating a touched colour when none
// was, and a foul unless it is a ball on. Returns whether it was a foul; practice records nothing.
bool RecordFirstContact(SnookerState& s, ShotFlags& f, int number, MODE_TYPE mode);

// The cue ball dropped into a pocket: a foul, and the next player has it in hand.
void RecordCueBallPotted(ShotFlags& f);

// What a foul gives for `val`, kept within 4 to 7.
int PenaltyPoints(int val);
// The value the ball on counts for in a penalty: the nominated colour while any colour is on (1
// while none is), 1 for a red, else the colour's own.
int BallOnValue(const SnookerState& s);
// A foul's penalty: the highest of the ball on, the ball first struck and the balls pocketed
// illegally, within 4 to 7.
int FoulPenalty(const SnookerState& s);

// The ball on after a shot with `ballOn` on. A frame is never left without a ball on: once the reds
// are gone a red on means the yellow.
int NextBallOn(int ballOn, bool legalPot, bool foul, int redsLeft);
// The colours that come back after the shot, as values, highest first.
std::vector<int> ColoursToReSpot(int ballOn, bool foul, int redsLeft, const ColoursOff& off);

enum class FrameEnd { None, Won, TiedBlack };

struct ShotSettlement {
    bool foul = false;
    // Nothing touched and the cue ball still on the table: the turn message starts "Missed! ".
    bool missed = false;
    // To the striker when no foul, to the striker's opponent when a foul.
    int points = 0;
    int penalty = 0;
    std::array<int, 2> scores{0, 0};
    int breakAfter = 0;
    FrameEnd end = FrameEnd::None;
    // The winner of a won frame; on a tie the player the lots chose, who has the cue ball in hand.
    TURN winner = TURN::PLAYER_1;
    // The turn passes to the striker's opponent (never on a tie: the lots chose who plays).
    bool turnPasses = false;
    int nextBallOn = kRedOn;
    std::vector<int> reSpot;
};
// Settles the shot `striker` just played: points or penalty, the end of the frame (the last black
// potted, or fouled, with the scores then unequal; level scores re-spot the black and `drawLots`
// gives 0 for PLAYER_1 to play first, 1 for PLAYER_2), the colours to put back and the next ball on.
ShotSettlement SettleShot(const SnookerState& s, const ShotFlags& f, TURN striker, const ColoursOff& off,
                          const std::function<int()>& drawLots);
// Whether the striker plays on: a legal ball went down without a foul.
bool StrikerPlaysOn(const ShotFlags& f);

// A ball dropping after its shot was settled counts for that shot: a red is counted down, a colour
// comes back, and the penalty of a foul grows to cover it.
struct LatePot {
    int extraPenalty = 0;
    bool reSpot = false;
};
LatePot RecordLatePot(SnookerState& s, int bN);

// The points still on the table.
int RemainingPoints(const SnookerState& s);
// The computer, PLAYER_2, offers to concede: once a frame, when trailing by more than can be made up
// with 8 to spare.
bool CpuOffersConcession(const SnookerState& s);

}  // namespace game
