/*
 * Keeps a list of the positions that shots failed from and counts how often the latest one occurs
 * in it. A shot that first touched a ball on empties the list. The caller must have filled
 * watch.atStrike at the strike.
 */
#include "game/rules/Stalemate.h"

#include <algorithm>

#include "game/core/BallNumbering.h"
#include "game/rules/SnookerRules.h"

namespace game {
namespace {

constexpr float kSamePlace = 0.05f;
// A first contact with a red, by number: any red stands for them all.
constexpr int kAnyRedNumber = 1;

bool SamePlace(const std::optional<engine::Vec3>& a, const std::optional<engine::Vec3>& b) {
    if (a.has_value() != b.has_value()) return false;
    // Two balls that are both off the table match.
    return !a || glm::distance(*a, *b) <= kSamePlace;
}

}  // namespace

bool SamePosition(const FacedPosition& a, const FacedPosition& b) {
    return a.ballOn == b.ballOn && a.balls.size() == b.balls.size() &&
           std::equal(a.balls.begin(), a.balls.end(), b.balls.begin(), SamePlace);
}

bool HitABallOn(const FacedPosition& from, int firstTouchedValue) {
    if (firstTouchedValue == 0) return false;
    // The shot is recorded by value, but IsBallOn takes a ball number.
    const int number =
        firstTouchedValue == 1 ? kAnyRedNumber : BallNumberAt(RosterIndexOfColour(firstTouchedValue));
    return IsBallOn(number, from.ballOn, from.redsLeft);
}

bool StalemateAfterShot(StalemateWatch& watch, TURN striker, int firstTouchedValue) {
    if (HitABallOn(watch.atStrike, firstTouchedValue)) {
        watch.missedFrom.clear();
        return false;
    }
    // Added before counting, so the third failure itself makes three; three by one player alone
    // are not enough.
    watch.missedFrom.emplace_back(watch.atStrike, striker);
    int repeats = 0;
    bool byFirst = false, bySecond = false;
    for (const auto& [position, by] : watch.missedFrom) {
        if (!SamePosition(position, watch.atStrike)) continue;
        ++repeats;
        (by == TURN::PLAYER_1 ? byFirst : bySecond) = true;
    }
    return repeats >= kStalemateRepeats && byFirst && bySecond;
}

}  // namespace game
