// The computer's choice of shot: it takes over the cue, places the cue ball when it has it in hand,
// and picks the ball and the pocket from the geometry of the table alone.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/core/BallNumbering.h"
#include "game/core/MainScript.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/physics/ColliderTags.h"

namespace game {
namespace {

// Each step of a visit waits this long, so that the player can follow it.
constexpr float kStepDelaySeconds = 1.0f;
// The opening shot: follow, at this power, at red 14's place in the triangle.
constexpr float kBreakOffFollow = 0.5f;
constexpr float kBreakOffPower = 0.4f;
// Roster indexes are ball number − 1, so 13 is red 14; the fifteen reds take 0 to 14 and the
// colours 15 to 20.
constexpr int kBreakOffRed = 13;
constexpr int kFirstColour = 15;

}  // namespace

void MainScript::AIInit() {
    showGuideForAI = engine::Prefs().GetInt(PreferenceKeys::SHOW_GUIDE_FOR_AI, showGuideForAI ? 1 : 0) == 1;
}

AI_DIFFICULTY MainScript::AILevel() const {
    return demoMatch && currentTurn == TURN::PLAYER_1 ? demoFirstLevel : SaveSystem::saveData.aiDifficulty;
}

void MainScript::DemoNextFrame() {
    if (racksPlayed < racksToPlay[static_cast<std::size_t>(racksSelected)]) return StartGameFunc();
    engine::Quit();
}

// The delayed steps here ask this again when they fire, because the turn may have passed or the
// frame ended during the wait.
bool MainScript::AIOwnsTable() const { return dmgKhelatHai && IsAIPlaying() && bTossDone && !bGameComplete; }

// AIStart calls this before queueing its own step, so that a repeated start cannot leave two
// chains of steps running.
void MainScript::AICancelVisit() {
    engine::CancelInvoke(this, &MainScript::AIStepSnooker);
    engine::CancelInvoke(this, &MainScript::AINextStepPlaceBall);
    engine::CancelInvoke(this, &MainScript::AISetAngle);
    engine::CancelInvoke(this, &MainScript::AIReboundTurningInvoke);
    engine::CancelInvoke(this, &MainScript::AIAnimateCue);
}

void MainScript::AIStart() {
    // Only the first start of a visit gets in here; a later one with the flag still set keeps the
    // pot count, by which the pot limit is judged.
    if (!dmgKhelatHai) {
        if (camShouldGoToAiCamOnAiTurn) CameraSwitchMode(CAMERA_MODE::AI);
        // A visit's pots are its own: none carry over from an earlier visit or frame.
        aiBallsPottedInThisTurn = 0;
    }
    dmgKhelatHai = true;
    AICancelVisit();
    placeCueBtnObj->SetActive(false);
    spinBtnObj->SetActive(false);
    cueDistance = 0.0f;
    if (!bBallInHand) AIShowGuide();
    AIModeBasedCall();
    // Back to the tight tolerance for this shot. The step that may widen it was only queued above
    // and runs a second later, so its choice is not undone here.
    aisaAngleCheckForShot = AISA_MIN_ANGLE_CHECK;
}

void MainScript::AIShowGuide() {
    if (showGuideForAI) ShowGuideWithType(SaveSystem::saveData.guideType);
}

void MainScript::AIModeBasedCall() { engine::Invoke(this, &MainScript::AIStepSnooker, kStepDelaySeconds); }

// The cue ball in hand is dealt with first. Placing it queues this step again, so the break-off
// and the ordinary choices find it already down.
void MainScript::AIStepSnooker() {
    if (!AIOwnsTable()) return AICancelVisit();
    if (bBallInHand) return AIPlaceBall();
    if (strikeCount == 0) {
        spinValues.y = kBreakOffFollow;
        aiBallNum = kBreakOffRed;
        return AIJustHitTargetBall(kBreakOffPower);
    }
    if (snookerTargetBall == kRedOn || snookerTargetBall == kAnyColourOn)
        return AIStepForBestBall(kAiBallCount);
    aiBallNum = RosterIndexOfColour(snookerTargetBall);
    AIStepForTargetBallOnly();
}

void MainScript::AIPlaceBall() {
    ResetCueBallToStart();
    // The opening shot is played from the right of the D; otherwise either side by lot.
    if (strikeCount > 0 && engine::Rng().Range(0, 2) == 0) {
        engine::Vec3 p = currentCueBallTrans->position();
        // Mirrors the ball about the start position's x: with that at 0, a ball at 2 goes to −2.
        p.x = 2.0f * CUEBALL_START_SNOOKER_POS.x - p.x;
        currentCueBallTrans->SetPosition(p);
    }
    KeepCueBallClear();
    engine::Invoke(this, &MainScript::AINextStepPlaceBall, kStepDelaySeconds);
}

void MainScript::AINextStepPlaceBall() {
    if (!AIOwnsTable()) return AICancelVisit();
    // Cleared before the next step is queued: were it still set, AIStepSnooker would place the
    // ball again and never reach a shot.
    bBallInHand = false;
    eventFromHand = true;
    SetAllBallKinematic(false, 99, kAiBallCount, balls);
    AIShowGuide();
    AIModeBasedCall();
}

void MainScript::AIStepForBestBall(int arraySize) {
    const std::vector<std::optional<engine::Vec3>> roster = RosterOnTable();
    const bool coloursOn = snookerTargetBall == kAnyColourOn;
    // The range is half-open: colours run from 15 up to but not including 21, and with ten reds
    // the candidates are 0 to 9.
    const int first = coloursOn ? kFirstColour : 0;
    const int last = coloursOn ? arraySize : snookerRedCountVal;
    const engine::Vec3 cue = currentCueBallTrans->position();
    const PocketPoints pockets = AIPockets();
    const BestPocketTable table = BestPocketPerBall(cue, roster, first, last, pockets, AIPathClear());
    aiBestPossibleHoleNumPerBall = table.holeNum;
    aiBestPossibleHoleAnglePerBall = table.angle;
    const auto choice = ChooseBestBall(table, cue, roster, pockets, AILevel(), aiBallsPottedInThisTurn);
    if (!choice) return AIReboundShot();
    aiBallNum = choice->ball;
    aiAllPossibleHoleAngles = choice->angles;
    if (choice->loosened) aisaAngleCheckForShot = AISA_MAX_ANGLE_CHECK;
    AIShoot(choice->hole);
}

void MainScript::AIStepForTargetBallOnly() {
    const engine::Vec3 cue = currentCueBallTrans->position();
    const engine::Vec3 ball = AIBallPosition(aiBallNum);
    const engine::Vec3 toBall = ball - cue;
    const float distance = glm::length(toBall);
    // The zero test comes first because the direction divides by the distance. The sweep stops one
    // unit short so that the target ball does not block its own path: at 10 units it covers 9, and
    // at 1 or less AIPathClear answers true without a cast.
    if (distance <= 0.0f || !AIPathClear()(cue, toBall / distance, distance - 1.0f, PathLayers::Balls))
        return AIReboundShot();
    // No path tests here, so a pocket is picked even when other balls stand before it: this ball
    // is the one to hit, pot or no pot.
    aiAllPossibleHoleAngles = PottingAngles(cue, ball, AIPockets());
    if (PotLimitReached(AILevel(), aiBallsPottedInThisTurn, true))
        aisaAngleCheckForShot = AISA_MAX_ANGLE_CHECK;
    AIShoot(StraightestPocket(aiAllPossibleHoleAngles).hole);
}

engine::Vec3 MainScript::AIBallPosition(int index) const {
    return balls.at(static_cast<std::size_t>(index)).trans->position();
}

PocketPoints MainScript::AIPockets() const { return holesTriggerPos; }

// The returned function holds this script's pointer, so it must not outlive the script.
PathClear MainScript::AIPathClear() const {
    return
        [this](const engine::Vec3& from, const engine::Vec3& direction, float distance, PathLayers layers) {
            if (distance <= 0.0f) return true;
            const engine::LayerMask mask = layers == PathLayers::Balls ? ballsLayerMask : ballLineLayerMask;
            return !engine::SphereCast(from, S_CAST_RADIUS_SM, direction, distance, mask);
        };
}

// The tag is tested first, so a cushion or other collider is never asked for a ball number.
bool MainScript::AIBallIsOn(const engine::Collider& ball) const {
    return ball.CompareTag(tags::kBall) &&
           IsBallOn(BallNumberOf(ball.gameObject()), snookerTargetBall, RedsLeft(*this));
}

}  // namespace game
