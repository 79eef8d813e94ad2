#pragma once
// A frame the rules cannot end: the players keep facing the same position and neither hits a ball
// on from it. Positions are compared ball by ball within a small distance, since a ball struck and
// stopped again never lies exactly where it was.
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/Enums.h"

namespace game {

// Faced this many times without a ball on being hit, by both players, a position is a stalemate.
inline constexpr int kStalemateRepeats = 3;

struct FacedPosition {
    // The cue ball first, then the object balls by roster index; unset is off the table.
    std::vector<std::optional<engine::Vec3>> balls;
    int ballOn = 1;
    int redsLeft = 0;
};

struct StalemateWatch {
    // The position the shot in play was struck from.
    FacedPosition atStrike;
    // Each position a shot was struck from without hitting a ball on, and its striker, since a ball
    // on was last hit.
    std::vector<std::pair<FacedPosition, TURN>> missedFrom;
};

// Every ball is on or off the table in both, within a tenth of a ball's radius of its place.
bool SamePosition(const FacedPosition& a, const FacedPosition& b);
// The shot's first contact, by value (0 none, 1 a red, 2-7 that colour), was a ball on in `from`.
bool HitABallOn(const FacedPosition& from, int firstTouchedValue);
// Books the settled shot `striker` struck from watch.atStrike; true when the frame is stalemated.
bool StalemateAfterShot(StalemateWatch& watch, TURN striker, int firstTouchedValue);

}  // namespace game
