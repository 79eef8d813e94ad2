// A frame played from a table position: the frame starts as any other, the position replaces the
// rack and the toss, and the position's shots are played one by one, each once every ball rests.
#include <algorithm>
#include <utility>

#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/control/AimRules.h"
#include "game/core/MainScript.h"

namespace game {
namespace {

// The strike waits this long after the aim is set, so that the guide has seen the aim.
constexpr float kAimSettleSeconds = 0.05f;

engine::Vec3 OnCloth(const engine::Vec2& xz) { return {xz.x, SharedConstants::CUEBALL_START_POS.y, xz.y}; }

void AtRest(engine::RigidBody& body) {
    body.SetVelocity(engine::Vec3(0.0f));
    body.SetAngularVelocity(engine::Vec3(0.0f));
    body.SetConstraints(body.constraints() | engine::kFreezePositionY);
}

}  // namespace

void MainScript::PlayScenario(const Scenario& s) {
    scenarioToApply = s;
    const auto& counts = snookerRedCountArray;
    const int redIndex = static_cast<int>(std::find(counts.begin(), counts.end(), s.reds) - counts.begin());
    StartMatchWith(MatchChoice(s.play, redIndex, 0, s.level));
}

bool MainScript::StartFromScenario() {
    scenarioInPlay = std::exchange(scenarioToApply, std::nullopt);
    scenarioShotsPlayed = 0;
    if (!scenarioInPlay) return false;
    ApplyScenario();
    return true;
}

void MainScript::ApplyScenario() {
    const Scenario& s = *scenarioInPlay;
    SwitchScreen(Parda::InGame);
    playingFirstMatch = false;
    int onTable = 0;
    for (int number = 1; number <= T_SB_COUNT; ++number) {
        Ball& ball = balls[RosterIndexOf(number)];
        const auto& xz = s.balls[static_cast<std::size_t>(number)];
        ball.gObj->SetActive(xz.has_value());
        if (!xz) continue;
        ball.trans->SetPosition(OnCloth(*xz));
        AtRest(*ball.rb);
        onTable += 1;
    }
    if (s.balls[0]) currentCueBallTrans->SetPosition(OnCloth(*s.balls[0]));
    CueBallRBReset();
    const int redsOnTable =
        onTable - static_cast<int>(std::count_if(s.balls.begin() + 16, s.balls.end(),
                                                 [](const auto& b) { return b.has_value(); }));
    snookerRedPottedCount = snookerRedCountVal - redsOnTable;
    ballsPottedCount = snookerRedCountVal + 6 - onTable;
    // Through the scoring, so that the player panels show them.
    snookerScoresVal = {0, 0};
    SnookerGiveScorePoints(TURN::PLAYER_1, s.scores[0]);
    SnookerGiveScorePoints(TURN::PLAYER_2, s.scores[1]);
    snookerTargetBall = s.ballOn;
    ShowBallOnIndicator();
    currentTurn = s.turn;
    SwitchControls();
    bTossDone = true;
    if (s.ballInHand) {
        bBallInHand = true;
        if (IsHumanPlayer()) GoToBallInHand();
    }
    EmitFrameStart();
    // The rest test now hands the table to the player to move, as after any shot.
}

void MainScript::AfterScenarioSettlement() {
    // A position is inside a frame: its first shot is not the opening shot.
    strikeCount = std::max(strikeCount, 1);
    const auto& shots = scenarioInPlay->shots;
    if (shots.empty()) return;
    if (bGameComplete || scenarioShotsPlayed == shots.size()) {
        engine::Quit();
        return;
    }
    engine::Invoke(this, &MainScript::PlaceAndAimScenarioShotInvoke, 0.0f);
}

void MainScript::PlaceAndAimScenarioShotInvoke() {
    const ScenarioShot& shot = scenarioInPlay->shots[scenarioShotsPlayed];
    if (bBallInHand) {
        if (shot.place) currentCueBallTrans->SetPosition(OnCloth(*shot.place));
        KeepCueBallClear();
        OnClickPlaceBallOkBtn();
    }
    inputToRotTarget.x = inputToRotValue.x = cueRotValueX = shot.yaw;
    cueParentObjTransform->SetEulerAngles({0.0f, shot.yaw, 0.0f});
    engine::Invoke(this, &MainScript::StrikeScenarioShotInvoke, kAimSettleSeconds);
}

void MainScript::StrikeScenarioShotInvoke() {
    const ScenarioShot& shot = scenarioInPlay->shots[scenarioShotsPlayed++];
    const SpinSetting setting = SpinFromPoint({-shot.spin.x * SSV_MD, shot.spin.y * SSV_MD}, SSV_MD);
    spinValues = setting.values;
    spinCuePos = setting.cuePos;
    HitTheBall(shot.power);
}

}  // namespace game
