#pragma once
// What the events of the shot in play have found so far, from the strike to the settlement: the
// rules judge pots and the first touch into these flags and the settlement reads them. A struct of
// its own, which the controller inherits, so that the rules' decisions can take it as plain values.
namespace game {

struct ShotFlags {
    // A legal ball went down. True at creation so that the settlement right after a game start
    // keeps the turn.
    bool ballPottedInThisTurn = true;
    bool foulInThisTurn = false;
    bool firstBallTouched = false;
    bool cueBallPotted = false;
};

}  // namespace game
