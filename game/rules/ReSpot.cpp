// Balls going back on the table: each colour to the point the free-point search gives, clear of
// every ball, including the ones put back a moment before, and the cue ball clear of them all.
#include <algorithm>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/rules/ReSpotSearch.h"
#include "game/rules/SnookerRules.h"

namespace game {
namespace {

// The balls stay frozen this long after a colour is put down touching another.
constexpr float kReSpotFreezeSeconds = 0.5f;
constexpr int kFirstColourEntry = 15;
constexpr int kLastColourEntry = 20;

}  // namespace

void MainScript::SnookerReSpotColorBall(int l) {
    std::vector<int> values;
    for (int entry = kLastColourEntry; entry >= std::max(l, kFirstColourEntry); --entry) {
        if (!balls[entry].gObj->activeSelf()) values.push_back(BallValue(BallNumberAt(entry)));
    }
    PutColoursBack(values);
}

void MainScript::PutColoursBack(std::span<const int> values) {
    if (values.empty()) return;
    SpotTable table;
    for (int value = kYellowValue; value <= kBlackValue; ++value)
        table.spots[static_cast<std::size_t>(value - kYellowValue)] =
            balls[RosterIndexOfColour(value)].startPos;
    table.playAreaLimit = MAX_PLAY_AREA_LIMIT;
    const std::vector<engine::Vec3> points = ReSpotPoints(values, table, BallsOnTable(true));
    for (std::size_t i = 0; i < values.size(); ++i) {
        Ball& ball = balls[RosterIndexOfColour(values[i])];
        ball.gObj->SetActive(true);
        ball.trans->SetPosition(points[i]);
        ball.rb->SetVelocity(engine::Vec3(0.0f));
        ball.rb->SetAngularVelocity(engine::Vec3(0.0f));
        ball.rb->SetConstraints(ball.rb->constraints() | engine::kFreezePositionY);
        if (modeType == MODE_TYPE::PRACTICE && bSnookerPracticeReSpot) ballsPottedCount -= 1;
        eventReSpotted.push_back(values[i]);
    }
    // A colour put down touching another must not push it.
    SetAllBallKinematic(true, 99, T_SB_COUNT, balls);
    engine::CancelInvoke(this, &MainScript::SnookerNonKinematicAfterReSpot);
    engine::Invoke(this, &MainScript::SnookerNonKinematicAfterReSpot, kReSpotFreezeSeconds);
}

std::vector<engine::Vec3> MainScript::BallsOnTable(bool withCueBall) const {
    std::vector<engine::Vec3> centres;
    if (withCueBall && currentCueBallTrans->gameObject().activeSelf())
        centres.push_back(currentCueBallTrans->position());
    for (const Ball& ball : balls) {
        if (ball.gObj->activeSelf()) centres.push_back(ball.trans->position());
    }
    return centres;
}

void MainScript::KeepCueBallClear() {
    currentCueBallTrans->SetPosition(
        NearestFreePoint(currentCueBallTrans->position(), MAX_PLAY_AREA_LIMIT, BallsOnTable(false)));
    CueBallRBReset();
}

void MainScript::SnookerNonKinematicAfterReSpot() {
    // During ball in hand the balls stay frozen until the cue ball is placed.
    if (!bBallInHand) SetAllBallKinematic(false, 99, T_SB_COUNT, balls);
}

}  // namespace game
