// The rules of a frame over plain values: each shot is played as its events arrive (the strike's
// aim, the first touch, the pots in the order they drop) and then settled.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/BallNumbering.h"
#include "game/rules/SnookerRules.h"

namespace {

using game::FrameEnd;
using game::MODE_TYPE;
using game::ShotFlags;
using game::ShotSettlement;
using game::SnookerState;
using game::TURN;

// These are ball numbers, not values. Reds are numbered from 1 and are worth 1; a colour's value
// is its number less 14, so yellow is 16 - 14 = 2 and black 21 - 14 = 7.
constexpr int kRed = 1, kRed2 = 2, kYellow = 16, kGreen = 17, kBrown = 18, kBlue = 19, kPink = 20,
              kBlack = 21;
constexpr int kAny = game::kAnyColourOn;

// A frame of 15 reds with `redsLeft` still to pot and `ballOn` on. In the final sequence the
// colours below the one on have been cleared.
struct Position {
    // A value, unlike the ball numbers in Events: 1 for a red, 2 to 7 for one colour, or kAny.
    int ballOn = 1;
    int redsLeft = 15;
    // The striker's score comes first, since Settle has player 1 play each shot.
    std::array<int, 2> scores{10, 20};
};

// One shot's events as they arrive; 0 is no ball.
struct Events {
    // Only matters while any colour is on, when it names the colour the striker nominates.
    int aimed = 0;
    int touched = 0;
    std::array<int, 2> pots{};
    // Recorded after the pots, whatever the order on a real table.
    bool cuePotted = false;
};

struct Played {
    SnookerState state;
    ShotFlags flags;
    // The colours off the table, indexed by value - 2. SettleShot is given it beside the state.
    game::ColoursOff off{};
};

// Builds the state before the shot, then sends the events through the rules in the order play
// would: start, first contact, pots, cue ball. The result is not settled yet, so a test can look
// at the state and flags in between.
Played Play(const Position& at, const Events& shot, MODE_TYPE mode = MODE_TYPE::VS_HUMAN) {
    Played p;
    p.state.snookerRedCountVal = 15;
    p.state.snookerRedPottedCount = 15 - at.redsLeft;
    p.state.snookerTargetBall = at.ballOn;
    p.state.snookerScoresVal = at.scores;
    // With any colour on after the last red, all six colours are still up, so nothing is marked
    // off although no red is left.
    if (at.redsLeft == 0 && at.ballOn != kAny) {
        for (int value = 2; value < at.ballOn; ++value) p.off[value - 2] = true;
    }
    // Cleared here because StartShot is given the state but not the flags.
    p.flags.ballPottedInThisTurn = false;
    // Must come before the contact and the pots, which are judged against the colour nominated
    // here.
    game::StartShot(p.state, shot.aimed);
    if (shot.touched != 0) {
        p.flags.firstBallTouched = true;
        game::RecordFirstContact(p.state, p.flags, shot.touched, mode);
    }
    for (const int ball : shot.pots) {
        // Unused slots of the array are zero, and there is no such ball to record.
        if (ball == 0) continue;
        game::RecordPot(p.state, p.flags, ball, mode);
        // Reds are kept by count in the state; their value of 1 would also give the index -1 here.
        if (!game::IsRedNumber(ball)) p.off[game::BallValue(ball) - 2] = true;
    }
    if (shot.cuePotted) game::RecordCueBallPotted(p.flags);
    return p;
}

// The lots are passed as a function, so a test can fix the draw that decides who plays after a tie
// on the black. Elsewhere the default of 0 has no effect on what is checked.
ShotSettlement Settle(const Played& p, int lots = 0) {
    return game::SettleShot(p.state, p.flags, TURN::PLAYER_1, p.off, [lots] { return lots; });
}

struct SettleCase {
    const char* what;
    Position at;
    Events shot;
    bool foul;
    bool missed;
    // Points go to the striker and the penalty to the opponent; in each row at least one of them
    // is 0.
    int points;
    int penalty;
    bool passes;
    int nextOn;
    // The colours back, highest first; 0 is none.
    std::array<int, 2> reSpot;
};

// Drops the filler zeros and keeps the order, since the settlement lists the colours highest
// first.
std::vector<int> Values(const std::array<int, 2>& values) {
    std::vector<int> listed;
    for (const int value : values) {
        if (value != 0) listed.push_back(value);
    }
    return listed;
}

// The penalty is the highest value involved, at least 4. Nominated pink potted and then the blue:
// the blue is illegal, so the pink's points are lost, the penalty is the larger of 6 and 5, and
// both colours come back. A red potted in a foul stays down, so fouling on the last red leaves the
// yellow on. A shot that touches nothing is missed as well as a foul, unless the cue ball was
// potted.
TEST(SnookerRules, EachShotIsSettledWithItsPointsPenaltyTurnBallOnAndColoursBack) {
    const SettleCase cases[] = {
        {"a red potted with a red on", {1, 5}, {0, kRed, {kRed}}, false, false, 1, 0, false, kAny, {}},
        {"two reds in one shot", {1, 5}, {0, kRed, {kRed, kRed2}}, false, false, 2, 0, false, kAny, {}},
        {"a red touched, nothing potted", {1, 5}, {0, kRed, {}}, false, false, 0, 0, true, 1, {}},
        {"a colour touched first with a red on", {1, 5}, {0, kPink, {}}, true, false, 0, 6, true, 1, {}},
        {"red on, red hit, black potted", {1, 5}, {0, kRed, {kBlack}}, true, false, 0, 7, true, 1, {7}},
        {"red on, red and brown potted", {1, 5}, {0, kRed, {kRed, kBrown}}, true, false, 0, 4, true, 1, {4}},
        {"the last red potted with the cue ball",
         {1, 1},
         {0, kRed, {kRed}, true},
         true,
         false,
         0,
         4,
         true,
         2,
         {}},
        {"a foul that pots the last red and a colour",
         {1, 1},
         {0, kPink, {kRed, kYellow}},
         true,
         false,
         0,
         6,
         true,
         2,
         {2}},
        {"the nominated pink after a red",
         {kAny, 5},
         {kPink, kPink, {kPink}},
         false,
         false,
         6,
         0,
         false,
         1,
         {6}},
        {"the nominated pink, then the blue",
         {kAny, 5},
         {kPink, kPink, {kPink, kBlue}},
         true,
         false,
         0,
         6,
         true,
         1,
         {6, 5}},
        {"the blue, then the nominated pink",
         {kAny, 5},
         {kPink, kPink, {kBlue, kPink}},
         true,
         false,
         0,
         6,
         true,
         1,
         {6, 5}},
        {"nothing aimed: the green touched is nominated, the blue potted",
         {kAny, 5},
         {0, kGreen, {kBlue}},
         true,
         false,
         0,
         5,
         true,
         1,
         {5}},
        {"a colour on and a red touched first", {kAny, 5}, {0, kRed, {}}, true, false, 0, 4, true, 1, {}},
        {"a colour on, aimed at the black, nothing touched",
         {kAny, 5},
         {kBlack, 0, {}},
         true,
         true,
         0,
         7,
         true,
         1,
         {}},
        {"the cue ball potted touching nothing", {1, 5}, {0, 0, {}, true}, true, false, 0, 4, true, 1, {}},
        {"the colour after the last red",
         {kAny, 0},
         {kBlue, kBlue, {kBlue}},
         false,
         false,
         5,
         0,
         false,
         2,
         {5}},
        {"the yellow potted in the final sequence",
         {2, 0},
         {0, kYellow, {kYellow}},
         false,
         false,
         2,
         0,
         false,
         3,
         {}},
        {"yellow on, yellow touched, green potted",
         {2, 0},
         {0, kYellow, {kGreen}},
         true,
         false,
         0,
         4,
         true,
         2,
         {3}},
        {"blue on, the cue ball potted touching nothing",
         {5, 0},
         {0, 0, {}, true},
         true,
         false,
         0,
         5,
         true,
         5,
         {}},
        {"blue on, potted with the cue ball",
         {5, 0},
         {0, kBlue, {kBlue}, true},
         true,
         false,
         0,
         5,
         true,
         5,
         {5}},
        {"pink on, pink touched, black potted",
         {6, 0},
         {0, kPink, {kBlack}},
         true,
         false,
         0,
         7,
         true,
         6,
         {7}},
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ShotSettlement r = Settle(Play(c.at, c.shot));
        EXPECT_EQ(r.foul, c.foul);
        EXPECT_EQ(r.missed, c.missed);
        EXPECT_EQ(r.points, c.points);
        EXPECT_EQ(r.penalty, c.penalty);
        // A foul leaves the striker's score as it was, even when a legal ball dropped in the same
        // shot.
        EXPECT_EQ(r.scores, (std::array<int, 2>{c.at.scores[0] + c.points, c.at.scores[1] + c.penalty}));
        EXPECT_EQ(r.turnPasses, c.passes);
        EXPECT_EQ(r.nextBallOn, c.nextOn);
        EXPECT_EQ(r.reSpot, Values(c.reSpot));
        // None of these rows pots or fouls with the black on, the one way a frame can end here.
        EXPECT_EQ(r.end, FrameEnd::None);
    }
}

// With a red on, the value involved is only 1, so the penalty is raised to the minimum of 4.
TEST(SnookerRules, AShotThatTouchesNothingIsAFoulWhateverItPotted) {
    Played p = Play({1, 5}, {0, 0, {}});
    const ShotSettlement r = Settle(p);
    EXPECT_TRUE(r.foul);
    EXPECT_TRUE(r.missed);
    EXPECT_EQ(r.penalty, 4);
}

TEST(SnookerRules, PotsAreJudgedAsTheyDrop) {
    // Only the ball on is legal; with any colour on, only the nominated colour as the shot's first ball.
    Played p = Play({kAny, 5}, {kPink, kPink, {}});
    // Judging changes nothing in the state: the red and the blue are refused here, and the pink is
    // still legal after them.
    EXPECT_FALSE(game::JudgePot(p.state, kRed).legal);
    EXPECT_FALSE(game::JudgePot(p.state, kBlue).legal);
    EXPECT_TRUE(game::JudgePot(p.state, kPink).legal);
    game::RecordPot(p.state, p.flags, kPink, MODE_TYPE::VS_HUMAN);
    // The same ball is now refused, because the shot already has its first pot.
    EXPECT_FALSE(game::JudgePot(p.state, kPink).legal);
    // An illegal ball first also spoils the nominated colour after it.
    Played q = Play({kAny, 5}, {kPink, kPink, {kRed}});
    EXPECT_FALSE(game::JudgePot(q.state, kPink).legal);
    EXPECT_EQ(q.state.snookerPointsCurShot, 0);
    EXPECT_EQ(q.state.snookerHighestIllegalValue, 1);
    // 15 - 5 = 10 reds were down before the shot. The illegal red makes 11, as reds are counted
    // whether legal or not.
    EXPECT_EQ(q.state.snookerRedPottedCount, 11);
}

// A nomination of 1 means that no colour is named. It is what remains when a red or nothing is
// aimed at, and also when a red or a single colour is on, where the aim is ignored.
TEST(SnookerRules, NominationByAimOnlyWhileAnyColourIsOn) {
    const struct {
        int ballOn, redsLeft, aimed, nominated;
    } cases[] = {
        {kAny, 5, kPink, 6}, {kAny, 5, kRed, 1}, {kAny, 5, 0, 1}, {1, 5, kPink, 1}, {3, 0, kBlack, 1},
    };
    for (const auto& c : cases) {
        SnookerState s;
        s.snookerRedCountVal = 15;
        s.snookerRedPottedCount = 15 - c.redsLeft;
        s.snookerTargetBall = c.ballOn;
        game::StartShot(s, c.aimed);
        EXPECT_EQ(s.snookerNominatedBall, c.nominated) << "ball on " << c.ballOn << ", aimed " << c.aimed;
    }
}

TEST(SnookerRules, TheFirstTouchIsLegalOnlyOnABallOn) {
    const struct {
        int ballOn, redsLeft, touched;
        bool foul;
    } cases[] = {
        {1, 5, kRed, false},   {1, 5, kYellow, true},    {kAny, 5, kBlack, false},
        {kAny, 5, kRed, true}, {kAny, 0, kGreen, false}, {3, 0, kGreen, false},
        {3, 0, kYellow, true}, {3, 0, kBrown, true},     {7, 0, kBlack, false},
    };
    for (const auto& c : cases) {
        // No events are played, so the contact below is the first one and its return value can be
        // checked.
        Played p = Play({c.ballOn, c.redsLeft}, {});
        EXPECT_EQ(game::RecordFirstContact(p.state, p.flags, c.touched, MODE_TYPE::VS_CPU), c.foul)
            << "ball on " << c.ballOn << ", touched " << c.touched;
        EXPECT_EQ(p.flags.foulInThisTurn, c.foul);
        EXPECT_EQ(p.state.snookerFirstTouchedBallNum, game::BallValue(c.touched));
        // The plain query must agree with the recorded foul, so that both keep to one rule.
        EXPECT_EQ(game::IsBallOn(c.touched, c.ballOn, c.redsLeft), !c.foul);
    }
}

// In a match this shot would be a foul twice over, pink touched first and black potted with a red
// on. Practice only moves the red count, from 15 - 6 = 9 to 10, and leaves the first touch at 0.
TEST(SnookerRules, PracticeCountsRedsAndJudgesNothing) {
    Played p = Play({1, 6}, {0, kPink, {kRed, kBlack}}, MODE_TYPE::PRACTICE);
    EXPECT_FALSE(p.flags.foulInThisTurn);
    EXPECT_FALSE(p.flags.ballPottedInThisTurn);
    EXPECT_EQ(p.state.snookerRedPottedCount, 10);
    EXPECT_EQ(p.state.snookerFirstTouchedBallNum, 0);
    EXPECT_EQ(p.state.snookerPointsCurShot, 0);
}

TEST(SnookerRules, PenaltiesAreFourToSeven) {
    for (int val = -20; val <= 20; ++val) {
        // Values are clamped at both ends, so zero and negative ones still cost 4.
        const int expected = val < 4 ? 4 : (val > 7 ? 7 : val);
        EXPECT_EQ(game::PenaltyPoints(val), expected) << val;
    }
}

// Each settlement supplies the ball on and the scores for the next shot, and Play marks the lower
// colours as gone from that ball on. The striker stays at the table throughout and ends with 2 + 3
// + 4 + 5 + 6 + 7 = 27.
TEST(SnookerRules, TheFinalSequenceClimbsFromYellowToBlackAndTheBlackEndsTheFrame) {
    Position at{2, 0, {0, 0}};
    for (int ball = kYellow; ball <= kBlack; ++ball) {
        const ShotSettlement r = Settle(Play(at, {0, ball, {ball}}));
        ASSERT_FALSE(r.foul) << ball;
        EXPECT_FALSE(r.turnPasses) << ball;
        EXPECT_TRUE(r.reSpot.empty()) << ball;
        at.scores = r.scores;
        if (ball == kBlack) {
            EXPECT_EQ(r.end, FrameEnd::Won);
            EXPECT_EQ(r.winner, TURN::PLAYER_1);
            // Nothing comes after the black, so the checks on the next ball on are left out for
            // it.
            break;
        }
        EXPECT_EQ(r.end, FrameEnd::None);
        EXPECT_EQ(r.nextBallOn, game::BallValue(ball) + 1);
        at.ballOn = r.nextBallOn;
    }
    EXPECT_EQ(at.scores, (std::array<int, 2>{27, 0}));
}

// The winner is decided on the scores after the shot, not by who potted the black. From 10 to 20,
// potting it gives only 17 and player 2 wins. From 30 to 29, losing the cue ball with it gives the
// opponent 7, so 36 beats 30. A miss from 30 to 20 still wins for the striker, 30 to 27.
TEST(SnookerRules, TheLastBlackPottedOrFouledEndsTheFrameUnlessTheScoresAreLevel) {
    const struct {
        const char* what;
        std::array<int, 2> scores;
        Events shot;
        FrameEnd end;
        TURN winner;
    } cases[] = {
        {"potted, striker ahead", {30, 20}, {0, kBlack, {kBlack}}, FrameEnd::Won, TURN::PLAYER_1},
        {"potted, striker still behind", {10, 20}, {0, kBlack, {kBlack}}, FrameEnd::Won, TURN::PLAYER_2},
        {"missed altogether", {30, 20}, {0, 0, {}}, FrameEnd::Won, TURN::PLAYER_1},
        {"missed by the player behind", {10, 20}, {0, 0, {}}, FrameEnd::Won, TURN::PLAYER_2},
        {"potted with the cue ball", {30, 29}, {0, kBlack, {kBlack}, true}, FrameEnd::Won, TURN::PLAYER_2},
        {"touched, not potted", {30, 20}, {0, kBlack, {}}, FrameEnd::None, TURN::PLAYER_1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShotSettlement r = Settle(Play({7, 0, c.scores}, c.shot));
        EXPECT_EQ(r.end, c.end);
        // While the frame goes on the winner means nothing, so the last row's entry is only a
        // filler.
        if (c.end == FrameEnd::Won) {
            EXPECT_EQ(r.winner, c.winner);
        }
    }
}

// Both ways of getting level are tried: 13 + 7 = 20 by potting the black, and 20 + 7 = 27 by the
// penalty. The frame then has no winner yet.
TEST(SnookerRules, ATieOnTheBlackReSpotsItAndTheLotsChooseWhoPlaysWithTheCueBallInHand) {
    const struct {
        const char* what;
        std::array<int, 2> scores;
        Events shot;
    } cases[] = {
        {"the black potted to level", {13, 20}, {0, kBlack, {kBlack}}},
        {"a foul on the black to level", {27, 20}, {0, kBlack, {}, true}},
    };
    for (const auto& c : cases) {
        for (const int lots : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + ", lots " + std::to_string(lots));
            const ShotSettlement r = Settle(Play({7, 0, c.scores}, c.shot), lots);
            EXPECT_EQ(r.end, FrameEnd::TiedBlack);
            EXPECT_EQ(r.scores[0], r.scores[1]);
            // Here the field carries the player chosen by the lots, 0 for player 1 and 1 for
            // player 2.
            EXPECT_EQ(r.winner, lots == 0 ? TURN::PLAYER_1 : TURN::PLAYER_2);
            // Stays false even after the foul and when player 2 is chosen; who plays next is read
            // from the winner instead.
            EXPECT_FALSE(r.turnPasses);
            EXPECT_EQ(r.nextBallOn, 7);
            EXPECT_EQ(r.reSpot, std::vector<int>{7});
        }
    }
}

// After a red any colour is on, and after a colour a red again, or the yellow once the reds are
// gone. A foul holds a single colour on, but it cannot hold a red when none is left: 1 with no
// reds gives 2. The black stays at 7 instead of going on to 8.
TEST(SnookerRules, TheBallOnMovesThroughTheSequenceAndIsNeverLeftWithoutABall) {
    const struct {
        int ballOn;
        bool legal, foul;
        int redsLeft, next;
    } cases[] = {
        {1, true, false, 5, kAny}, {1, false, false, 5, 1},    {1, true, true, 5, 1},
        {1, true, true, 0, 2},     {1, false, true, 0, 2},     {kAny, true, false, 5, 1},
        {kAny, true, false, 0, 2}, {kAny, false, false, 5, 1}, {kAny, false, true, 0, 2},
        {2, true, false, 0, 3},    {2, true, true, 0, 2},      {2, false, true, 0, 2},
        {6, true, false, 0, 7},    {7, true, false, 0, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::NextBallOn(c.ballOn, c.legal, c.foul, c.redsLeft), c.next)
            << "ball on " << c.ballOn << ", legal " << c.legal << ", foul " << c.foul << ", reds "
            << c.redsLeft;
    }
}

// Each red left counts 8, itself and a black, and the colours add 27: 3 reds give 3 * 8 + 27 = 51.
// With the reds gone and any colour on, one more black is possible, 7 + 27 = 34. In the final
// sequence the values from the ball on upward are summed, so the blue leaves 5 + 6 + 7 = 18, and
// past the black there is nothing.
TEST(SnookerRules, PointsRemaining) {
    const struct {
        int reds, potted, ballOn, remaining;
    } cases[] = {
        {3, 0, 1, 51},   {15, 0, 1, 147}, {15, 14, kAny, 35}, {15, 15, kAny, 34},
        {15, 15, 1, 34}, {15, 15, 2, 27}, {15, 15, 3, 25},    {15, 15, 4, 22},
        {15, 15, 5, 18}, {15, 15, 6, 13}, {15, 15, 7, 7},     {15, 15, 8, 0},
    };
    for (const auto& c : cases) {
        SnookerState s;
        s.snookerRedCountVal = c.reds;
        s.snookerRedPottedCount = c.potted;
        s.snookerTargetBall = c.ballOn;
        EXPECT_EQ(game::RemainingPoints(s), c.remaining)
            << c.reds << " reds, " << c.potted << " potted, on " << c.ballOn;
    }
}

// The computer's score is the second one. With the blue on 18 points remain, and 50 behind less
// the margin of 8 is 42, more than that, so it offers.
TEST(SnookerRules, TheComputerOffersToConcedeOnceWhenTooFarBehind) {
    SnookerState s;
    s.snookerRedCountVal = 15;
    s.snookerRedPottedCount = 15;
    s.snookerTargetBall = 5;
    s.snookerScoresVal = {70, 20};
    EXPECT_TRUE(game::CpuOffersConcession(s));
    s.snookerScoresVal = {46, 20};  // 18 remaining is not fewer than 26 − 8
    EXPECT_FALSE(game::CpuOffersConcession(s));
    // The lead is now the computer's, so the same gap brings no offer.
    s.snookerScoresVal = {20, 70};
    EXPECT_FALSE(game::CpuOffersConcession(s));
    s.snookerScoresVal = {70, 20};
    // Once it has asked, the flag stops a second offer in an otherwise identical position.
    s.snookerAskedToConcedeCPU = true;
    EXPECT_FALSE(game::CpuOffersConcession(s));
}

TEST(SnookerRules, ABallThatDropsAfterTheSettlementCountsForThatShot) {
    SnookerState s;
    s.snookerRedCountVal = 3;
    s.snookerRedPottedCount = 2;
    s.snookerTargetBall = 1;
    // The penalty already given for the settled shot. Above zero it marks that shot as a foul,
    // which is what lets a late ball raise it.
    s.snookerSettledPenalty = 4;
    // The last red drops: it stays down, and with no red left the yellow is on.
    const game::LatePot red = game::RecordLatePot(s, kRed);
    EXPECT_FALSE(red.reSpot);
    EXPECT_EQ(red.extraPenalty, 0);
    EXPECT_EQ(s.snookerRedPottedCount, 3);
    // The ball on moves as well, or a red would stay on with none left to play.
    EXPECT_EQ(s.snookerTargetBall, 2);
    // The black drops: it comes back, and the foul's penalty grows from 4 to 7.
    const game::LatePot black = game::RecordLatePot(s, kBlack);
    EXPECT_TRUE(black.reSpot);
    EXPECT_EQ(black.extraPenalty, 3);
    // The stored penalty rises with the extra points, so another late ball is measured against 7
    // and not charged from 4 again.
    EXPECT_EQ(s.snookerSettledPenalty, 7);
    // After a shot that was no foul, a colour only comes back.
    s.snookerSettledPenalty = 0;
    EXPECT_EQ(game::RecordLatePot(s, kPink).extraPenalty, 0);
}

}  // namespace
