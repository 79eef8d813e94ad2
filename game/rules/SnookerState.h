#pragma once
// The controller's snooker scoring fields: the frame's points, the ball on and the reds left.
#include <array>

#include "engine/math/Vector.h"
#include "game/rules/Stalemate.h"

namespace game {

struct SnookerState {
    std::array<int, 2> snookerScoresVal{0, 0};
    // The ball on: 1 a red, 99 any colour, 2-7 that colour.
    int snookerTargetBall = 1;
    // The value of the nominated colour; 1 is none.
    int snookerNominatedBall = 1;
    // Reds in this frame: 15, 10, 6 or 3.
    int snookerRedCountVal = 0;
    int snookerRedPottedCount = 0;
    // The value of the first ball the cue ball touched this shot; 0 none.
    int snookerFirstTouchedBallNum = 0;
    // The values of the balls pocketed legally this shot.
    int snookerPointsCurShot = 0;
    // The highest value pocketed illegally this shot; it sizes the penalty, and is never scored.
    int snookerHighestIllegalValue = 0;
    // The penalty the last settled shot gave, 0 when it was no foul: a ball that drops after the
    // settlement still counts toward it.
    int snookerSettledPenalty = 0;
    int snkrCurrentBreak = 0;
    // The computer has offered to concede this frame.
    bool snookerAskedToConcedeCPU = false;
    // The positions the frame's shots were struck from, to see a stalemate coming.
    StalemateWatch stalemateWatch;
    // Practice option: put the colours back.
    bool bSnookerPracticeReSpot = false;

    // The playing area's half-extents in x and z.
    engine::Vec3 MAX_PLAY_AREA_LIMIT{16.42f, 0.0f, 33.35f};
};

}  // namespace game
