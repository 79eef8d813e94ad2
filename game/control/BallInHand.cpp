// The cue ball in hand: lifted off the cloth, dragged within the D (anywhere on the bed in
// practice), never left inside an object ball, with a pulsing ring under it and the hint on screen;
// confirmed with OK, and picked up again with the place-cue button until the strike.
#include <cmath>

#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExtensionMethods.h"
#include "game/control/BallInHandRules.h"
#include "game/control/ControlPaths.h"
#include "game/control/GroupFade.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"

namespace game {
namespace {

namespace paths = control_paths;

// The drag moves the ball a third as far as it would turn the aim, in degrees.
constexpr float kDragToUnits = 1.0f / 3.0f;
// Degrees the visible ball turns per unit it is moved.
constexpr float kRollPerUnit = 70.0f;
constexpr float kRingBelowCentre = 0.45f;
constexpr float kRingTurnPerSecond = 50.0f;
constexpr float kHintFadeSeconds = 0.25f;

}  // namespace

void MainScript::BallInHandInit() {
    ballInHandIndicatorObj = &engine::Find(paths::kBallInHandIndicator);
    ballInHandIndicatorTrans = &ballInHandIndicatorObj->transform();
    ballInHandIndicatorParentTrans = &engine::Find(paths::kBallInHandIndicatorParent).transform();
    ballInHandIndicatorMeshPool = &engine::Find(paths::kBallInHandIndicatorMeshPool);
    ballInHandIndicatorObj->SetActive(false);
    ballInHandUIObj = &engine::Find(paths::kBallInHandUI);
    ballInHandUICanvGrp = &ComponentAt<engine::CanvasGroup>(paths::kBallInHandUI, "opacity group");
    engine::GameObject& turnArea = engine::Find(paths::kBallInHandForCamRotate);
    engine::AddEventTrigger(turnArea, engine::EventTriggerType::PointerDown, this,
                            [this](const auto&) { bCamMovingInBallHand = true; });
    engine::AddEventTrigger(turnArea, engine::EventTriggerType::PointerUp, this,
                            [this](const auto&) { bCamMovingInBallHand = false; });
    OnClickAt(paths::kPlaceCueBtn, this, [this] { GoToBallInHand(); });
}

std::vector<engine::Vec3> MainScript::ObjectBallPositions() const {
    std::vector<engine::Vec3> positions;
    for (const Ball& ball : balls)
        if (ball.gObj->activeSelf()) positions.push_back(ball.trans->position());
    return positions;
}

void MainScript::BallInHandUpdate() {
    cueBallVerticalAnimTarget = CUEBALL_VERTICAL_ANIM_TOP_VAL;
    if (IsAIPlaying()) return;
    const engine::Vec3 from = currentCueBallTrans->position();
    const engine::Vec3 move = cameraMode == CAMERA_MODE::TOP
                                  ? engine::Vec3{inputValues.y, 0.0f, -inputValues.x}
                                  : (inputValues.x * cueParentObjTransform->right() +
                                     inputValues.y * cueParentObjTransform->forward()) *
                                        kDragToUnits;
    currentCueBallTrans->SetPosition(from + engine::Vec3{move.x, 0.0f, move.z});
    LimitBallInHand();
    RollCueBallLook(currentCueBallTrans->position() - from);
    UpdateBallInHandIndicator();
}

void MainScript::LimitBallInHand() {
    const std::vector<engine::Vec3> others = ObjectBallPositions();
    const BallInHandPlace place =
        ResolveBallInHand(currentCueBallTrans->position(), others, modeType == MODE_TYPE::PRACTICE);
    currentCueBallTrans->SetPosition(place.position);
    cueParentObjTransform->SetPosition(place.position);
    // Held at the cloth's height and still: a pocket's pull must not take it while it is placed.
    currentCueBallRBody->SetConstraints(currentCueBallRBody->constraints() | engine::kFreezePositionY);
    if (currentCueBallRBody->velocity() != engine::Vec3(0.0f))
        currentCueBallRBody->SetVelocity(engine::Vec3(0.0f));
}

void MainScript::RollCueBallLook(const engine::Vec3& moved) {
    cueBallParentTrans->Rotate({1.0f, 0.0f, 0.0f}, kRollPerUnit * moved.z, engine::Space::World);
    cueBallParentTrans->Rotate({0.0f, 0.0f, 1.0f}, -kRollPerUnit * moved.x, engine::Space::World);
}

void MainScript::UpdateBallInHandIndicator() {
    ballInHandIndicatorTrans->SetPosition(currentCueBallTrans->position() -
                                          engine::Vec3{0.0f, kRingBelowCentre, 0.0f});
    ballInHandIndicatorTrans->Rotate({0.0f, kRingTurnPerSecond * engine::GetTime().deltaTime, 0.0f});
    const float pulse = (std::sin(3.0f * static_cast<float>(engine::GetTime().time)) + 1.0f) * 0.9f + 1.0f;
    ballInHandIndicatorTrans->localScale = {pulse, 1.0f, pulse};
    ballInHandIndicatorParentTrans->localScale = {cueBallVerticalAnimValue, 1.0f, cueBallVerticalAnimValue};
}

void MainScript::OnClickPlaceBallOkBtn() {
    if (bGameComplete) return;
    // A cue ball left inside a ball would burst the two apart at the strike.
    if (OverlapsAnyBall(currentCueBallTrans->position(), ObjectBallPositions())) return;
    bBallInHand = false;
    // The coming shot is played from hand, as the event stream reports it.
    eventFromHand = true;
    canRePlaceCueBall = true;
    if (strikeCount == 0) ResetCueAndCamDirection(-1);
    ToggleSelectedCue(true);
    ShowGuideWithType(SaveSystem::saveData.guideType);
    ballInHandIndicatorObj->SetActive(false);
    SetAllBallKinematic(false, 99, T_SB_COUNT, balls);
    placeCueBtnObj->SetActive(true);
    spinBtnObj->SetActive(true);
    ShowBallHandUIAnim(false);
    okBtnObj->SetActive(false);
    ShowPowerMeter(true);
}

void MainScript::ShowBallHandUIAnim(bool val) {
    // A hint that is not showing has nothing to fade out; waking it would leave its view-turn area
    // taking touches for the length of the fade.
    if (!val && !ballInHandUIObj->activeSelf()) return;
    ballInHandUIObj->SetActive(true);
    if (ballHandUIDispCoro) engine::StopRoutine(ballHandUIDispCoro);
    std::function<void()> afterwards;
    if (!val) afterwards = [this] { HideBallHandUI(); };
    ballHandUIDispCoro = engine::StartRoutine(
        this, FadeGroup(*ballInHandUICanvGrp, val ? 1.0f : 0.0f, kHintFadeSeconds, std::move(afterwards)));
}

void MainScript::HideBallHandUI() {
    ballInHandUIObj->SetActive(false);
    ballInHandUICanvGrp->alpha = 0.0f;
    bCamMovingInBallHand = false;
}

void MainScript::ShowHideBallInHandUI(bool v) {
    if (!v) {
        ShowBallHandUIAnim(false);
    } else if (bBallInHand && cameraMode != CAMERA_MODE::TOP && !IsAIPlaying()) {
        ShowBallHandUIAnim(true);
    }
}

}  // namespace game
