/*
 * Judges a shot in stages over the shared SnookerState and ShotFlags. StartShot clears the shot's
 * values at the strike, then RecordFirstContact and RecordPot fill them in while the balls roll.
 * SettleShot only reads them and returns a ShotSettlement, which the caller must apply.
 * RecordLatePot then corrects the state for a ball that drops after that. Reds are counted down as
 * they drop, so RedsLeft at settlement already leaves out the reds of the shot being settled.
 */
#include "game/rules/SnookerRules.h"

#include <algorithm>

#include "game/core/BallNumbering.h"

namespace game {
namespace {

// RecordPot puts a ball's value into one of these two fields, so both at zero means no object ball
// has dropped earlier in the shot.
bool NothingPottedYet(const SnookerState& s) {
    return s.snookerPointsCurShot == 0 && s.snookerHighestIllegalValue == 0;
}

// The black decides the frame once it is the last ball: potted, or fouled, it ends the frame
// unless the scores are then level.
bool BlackDecides(const SnookerState& s, bool foul, const ColoursOff& off) {
    return s.snookerTargetBall == kBlackValue && (off[kBlackValue - kYellowValue] || foul);
}

}  // namespace

int RedsLeft(const SnookerState& s) { return s.snookerRedCountVal - s.snookerRedPottedCount; }

bool IsBallOn(int number, int ballOn, int redsLeft) {
    if (IsRedNumber(number)) return ballOn == kRedOn;
    return ballOn == kAnyColourOn || (redsLeft == 0 && BallValue(number) == ballOn);
}

TURN Opponent(TURN player) { return player == TURN::PLAYER_1 ? TURN::PLAYER_2 : TURN::PLAYER_1; }

void StartShot(SnookerState& s, int aimedNumber) {
    s.snookerFirstTouchedBallNum = 0;
    s.snookerPointsCurShot = 0;
    s.snookerHighestIllegalValue = 0;
    // Zero also stops a late pot in the new shot from enlarging the previous foul. The nomination
    // is not cleared here; SnookerOnBalStand does that after settling.
    s.snookerSettledPenalty = 0;
    // Aiming names a colour only when any colour may be played; in the final sequence the colour
    // on is fixed, and a red names none.
    if (s.snookerTargetBall == kAnyColourOn && aimedNumber > 0 && !IsRedNumber(aimedNumber))
        s.snookerNominatedBall = BallValue(aimedNumber);
}

PotVerdict JudgePot(const SnookerState& s, int bN) {
    const int value = BallValue(bN);
    if (IsRedNumber(bN)) return {s.snookerTargetBall == kRedOn, value};
    // With blue (5) nominated and pink potted first, the illegal value is already 6, so a blue
    // that follows is illegal too. kNoNomination is 1, which matches no colour.
    if (s.snookerTargetBall == kAnyColourOn)
        return {value == s.snookerNominatedBall && NothingPottedYet(s), value};
    return {RedsLeft(s) == 0 && value == s.snookerTargetBall, value};
}

PotVerdict RecordPot(SnookerState& s, ShotFlags& f, int bN, MODE_TYPE mode) {
    // Counted before the verdict and in every mode, because a red stays down even when potting it
    // was a foul.
    if (IsRedNumber(bN)) s.snookerRedPottedCount += 1;
    if (mode == MODE_TYPE::PRACTICE) return {true, BallValue(bN)};
    const PotVerdict verdict = JudgePot(s, bN);
    if (verdict.legal) {
        f.ballPottedInThisTurn = true;
        s.snookerPointsCurShot += verdict.value;
    } else {
        f.foulInThisTurn = true;
        s.snookerHighestIllegalValue = std::max(s.snookerHighestIllegalValue, verdict.value);
    }
    return verdict;
}

bool RecordFirstContact(SnookerState& s, ShotFlags& f, int number, MODE_TYPE mode) {
    if (mode == MODE_TYPE::PRACTICE) return false;
    s.snookerFirstTouchedBallNum = BallValue(number);
    // Without this, a shot aimed at no ball would keep nomination 1, and JudgePot would refuse the
    // very colour it touched and potted.
    if (!IsRedNumber(number) && s.snookerNominatedBall == kNoNomination)
        s.snookerNominatedBall = BallValue(number);
    const bool foul = !IsBallOn(number, s.snookerTargetBall, RedsLeft(s));
    if (foul) f.foulInThisTurn = true;
    return foul;
}

void RecordCueBallPotted(ShotFlags& f) { f.foulInThisTurn = f.cueBallPotted = true; }

int PenaltyPoints(int val) { return std::clamp(val, kMinPenalty, kMaxPenalty); }

int BallOnValue(const SnookerState& s) {
    if (s.snookerTargetBall == kAnyColourOn) return s.snookerNominatedBall;
    return s.snookerTargetBall;
}

// With a red on and blue touched first, max(1, 5, 0) gives 5. With a red on and nothing touched,
// max(1, 0, 0) gives 1, which is raised to 4.
int FoulPenalty(const SnookerState& s) {
    return PenaltyPoints(
        std::max({BallOnValue(s), s.snookerFirstTouchedBallNum, s.snookerHighestIllegalValue}));
}

// A legal red moves 1 to 99, even the last one, so its colour can still be played; a miss or foul
// turns that 99 into a red, or yellow with no reds left. In the final sequence a legal green moves
// 3 to 4, but with a foul it stays 3, since ColoursToReSpot brings the green back.
int NextBallOn(int ballOn, bool legalPot, bool foul, int redsLeft) {
    const int afterColour = redsLeft == 0 ? kYellowValue : kRedOn;
    int next = ballOn;
    if (legalPot) {
        if (ballOn == kRedOn) {
            next = kAnyColourOn;
        } else if (ballOn == kAnyColourOn) {
            next = afterColour;
        } else if (!foul) {
            next = std::min(ballOn + 1, kBlackValue);
        }
    }
    if ((foul || !legalPot) && next == kAnyColourOn) next = afterColour;
    if (next == kRedOn && redsLeft == 0) next = kYellowValue;
    return next;
}

std::vector<int> ColoursToReSpot(int ballOn, bool foul, int redsLeft, const ColoursOff& off) {
    // The lowest value that comes back; above the black, none does.
    int from = kBlackValue + 1;
    // The colour played after the last red also returns, although redsLeft is 0 by then. In the
    // final sequence, a foul with green on and yellow, green and blue off gives 5 and 3, while
    // yellow stays down. Raising a ball on of 1 to yellow below keeps the index into off from
    // going negative.
    if (redsLeft > 0 || ballOn == kAnyColourOn) from = kYellowValue;
    // A foul in the final sequence puts back what it potted; the colours already cleared stay down.
    if (foul && redsLeft == 0 && ballOn != kAnyColourOn)
        from = std::min(from, std::max(ballOn, kYellowValue));
    std::vector<int> values;
    for (int value = kBlackValue; value >= from; --value) {
        if (off[value - kYellowValue]) values.push_back(value);
    }
    return values;
}

bool StrikerPlaysOn(const ShotFlags& f) { return f.ballPottedInThisTurn && !f.foulInThisTurn; }

ShotSettlement SettleShot(const SnookerState& s, const ShotFlags& f, TURN striker, const ColoursOff& off,
                          const std::function<int()>& drawLots) {
    ShotFlags flags = f;
    // A cue ball that touches nothing is a foul however the shot ended.
    if (!flags.firstBallTouched) flags.foulInThisTurn = true;
    ShotSettlement r;
    r.foul = flags.foulInThisTurn;
    // The totals are worked out on a copy, shot included, so the black is decided on the new
    // score: 60-65 with the black potted by PLAYER_1 becomes 67-65 and wins, while 58-65 becomes
    // 65-65 and goes to the lots.
    r.scores = s.snookerScoresVal;
    r.breakAfter = s.snkrCurrentBreak;
    if (r.foul) {
        r.missed = !flags.cueBallPotted && !flags.firstBallTouched;
        r.penalty = FoulPenalty(s);
        r.scores[PlayerIndex(Opponent(striker))] += r.penalty;
    } else {
        r.points = s.snookerPointsCurShot;
        r.scores[PlayerIndex(striker)] += r.points;
        r.breakAfter += r.points;
    }
    r.nextBallOn = s.snookerTargetBall;
    if (BlackDecides(s, r.foul, off)) {
        if (r.scores[0] != r.scores[1]) {
            r.end = FrameEnd::Won;
            r.winner = r.scores[1] > r.scores[0] ? TURN::PLAYER_2 : TURN::PLAYER_1;
            return r;
        }
        r.end = FrameEnd::TiedBlack;
        r.winner = drawLots() == 0 ? TURN::PLAYER_1 : TURN::PLAYER_2;
        r.reSpot = {kBlackValue};
        return r;
    }
    const int redsLeft = RedsLeft(s);
    r.reSpot = ColoursToReSpot(s.snookerTargetBall, r.foul, redsLeft, off);
    r.nextBallOn = NextBallOn(s.snookerTargetBall, flags.ballPottedInThisTurn, r.foul, redsLeft);
    r.turnPasses = !StrikerPlaysOn(flags);
    return r;
}

LatePot RecordLatePot(SnookerState& s, int bN) {
    LatePot late;
    if (IsRedNumber(bN)) {
        s.snookerRedPottedCount += 1;
    } else {
        late.reSpot = true;
    }
    // Only the increase is reported: after a settled 4, a late pink gives 2 more and stores 6, and
    // a late green after that adds nothing.
    if (s.snookerSettledPenalty > 0) {
        const int grown = PenaltyPoints(std::max(s.snookerSettledPenalty, BallValue(bN)));
        late.extraPenalty = grown - s.snookerSettledPenalty;
        s.snookerSettledPenalty = grown;
    }
    if (s.snookerTargetBall == kRedOn && RedsLeft(s) == 0) s.snookerTargetBall = kYellowValue;
    return late;
}

// Fifteen reds give 8 * 15 + 27 = 147. With no reds left but a colour still due after the last
// one, it is 7 + 27 = 34; with pink on, 6 + 7 = 13.
int RemainingPoints(const SnookerState& s) {
    // Each red with a black after it, then every colour from the one on to the black.
    constexpr int kAllColours = 2 + 3 + 4 + 5 + 6 + 7;
    const int reds = RedsLeft(s);
    if (reds > 0) return (1 + kBlackValue) * reds + kAllColours;
    const int on = s.snookerTargetBall;
    if (on == kRedOn || on == kAnyColourOn) return kBlackValue + kAllColours;
    if (on < kYellowValue || on > kBlackValue) return 0;
    int points = 0;
    for (int value = on; value <= kBlackValue; ++value) points += value;
    return points;
}

// With blue on, 18 points remain, so a lead of 27 qualifies (18 < 19) and 26 does not. The asked
// flag is only read here; the caller has to set it.
bool CpuOffersConcession(const SnookerState& s) {
    const int lead = s.snookerScoresVal[0] - s.snookerScoresVal[1];
    return !s.snookerAskedToConcedeCPU && lead > 0 && RemainingPoints(s) < lead - 8;
}

}  // namespace game
