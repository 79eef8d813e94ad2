#pragma once
// The controller's shot-control fields: the aim and its smoothing, the cue and its fade, the aiming
// guide and its prediction, the spin control, and the state of the input schemes.
#include <array>
#include <string_view>

#include "engine/math/Vector.h"
#include "game/core/Enums.h"
#include "game/core/SharedConstants.h"

namespace engine {
class GameObject;
class LineRenderer;
class MeshRenderer;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class UIAnimatorSpinControl;

struct ControlState {
    // Display names, indexed by CONTROLS.
    static constexpr std::array<std::string_view, EnumCount<CONTROLS>> controlNames{
        "DRAG n RELEASE", "SET POWER", "HIT WITH CUE", "POWER FLICK"};
    // The farthest the spin point goes from the ball's centre, in UI units.
    static constexpr float SSV_MD = 100.0f;

    // The frame's aiming input: a drag turns the aim, moves the spin point or the placed cue ball.
    engine::Vec2 inputValues{0.0f};
    // The aim's rotation from input, as it is and where it is heading, and the smoothing's velocity:
    // x the yaw, y the camera's pitch.
    engine::Vec2 inputToRotValue{0.0f};
    engine::Vec2 inputToRotTarget{0.0f};
    engine::Vec2 inputToRotVel{0.0f};
    // The cue's elevation in degrees, lifting its butt over what lies behind the cue ball.
    float cueRotTargetY = 0.0f;
    float cueRotValueY = 0.0f;
    float cueRotVelY = 0.0f;
    // The cue's yaw.
    float cueRotValueX = 0.0f;
    // The cue's pull-back, 0 … 1.
    float cueDistance = 0.0f;

    // The cue: its pivot on the cue ball, the elevation, the group that carries the spin offset
    // and draw-back, the stick holder, the six models and the resting place of the put-away cue.
    engine::Transform* cueParentObjTransform = nullptr;
    engine::Transform* cueObjectTransform = nullptr;
    engine::Transform* cueGroupTransform = nullptr;
    engine::Transform* cueSetPosTransform = nullptr;
    std::array<engine::GameObject*, SharedConstants::T_CUE_COUNT> cuesObjArray{};
    engine::Transform* cueSetPosHoldingParentTrans = nullptr;
    engine::Transform* cueSetPosHoldingRotatorTrans = nullptr;
    engine::Transform* cueShadowTransform = nullptr;
    engine::GameObject* cueShadowMesh = nullptr;
    engine::LineRenderer* cueShadowLineRend = nullptr;
    // The fade of the put-away cue, 1 → 0, and the model it fades.
    bool cueFadeOutStarted = false;
    float cueFadeVal = 1.0f;
    engine::MeshRenderer* cueToFadeRend = nullptr;
    engine::Vec3 cueSetPosAnimVel{0.0f};
    engine::Vec3 cueSetPosRotAnimVel{0.0f};

    // The guide's scene objects.
    engine::Transform* guideMainLineTransform = nullptr;
    engine::MeshRenderer* guideMainLineRenderer = nullptr;
    engine::Transform* guideColRingTransform = nullptr;
    engine::MeshRenderer* guideColRingRenderer = nullptr;
    engine::Transform* guideColRingMeshTrans = nullptr;
    engine::Transform* guideDirCueBallTrans = nullptr;
    engine::Transform* guideDirCueBallScalerTrans = nullptr;
    engine::MeshRenderer* guideDirCueBallRenderer = nullptr;
    engine::Transform* guideDirTargetTrans = nullptr;
    engine::Transform* guideDirTargetScalerTrans = nullptr;
    engine::GameObject* guideDirTargetMesh = nullptr;
    engine::MeshRenderer* guideDirTargetRenderer = nullptr;
    // The guide's prediction for the current aim: the cue ball's centre at its first contact, the
    // aim mirrored at that contact, the cut angle of a ball contact, and the thing hit (none when the
    // cast met nothing), which the strike checks its own cast against.
    engine::Vec3 guideColRingPosVec{0.0f};
    engine::Vec3 guideReflectDirVec{0.0f, 0.0f, 1.0f};
    float guideTempAngle = 0.0f;
    engine::GameObject* guideFirstHitObj = nullptr;
    bool bGuideLineIsRed = false;
    engine::Vec4 guideRedColor{1.0f, 0.0f, 0.0f, 130.0f / 255.0f};
    engine::Vec4 guideWhiteColor{1.0f, 1.0f, 1.0f, 120.0f / 255.0f};

    // The spin control: the point on its large ball, the small point in the spin button, its
    // animator, and the spin and place-cue buttons.
    engine::RectTransform* spinSetThumbRectTrans = nullptr;
    engine::RectTransform* spinThumbInsideBtnRectTrans = nullptr;
    UIAnimatorSpinControl* spinControlGroupAnimScript = nullptr;
    engine::GameObject* spinBtnObj = nullptr;
    engine::GameObject* placeCueBtnObj = nullptr;

    // The power meter is up and may strike.
    bool powerMeterActive = false;
    // A one-finger drag may turn the aim; false while a power control is held.
    bool camCanRotate = true;
    // The ball pressed for tap-to-aim; -1 for none.
    int tapToAimBallNum = -1;
    // Where the SET_POWER slider starts.
    float controlSetPowerLastPower = 1.0f;
    // The side a pull on the cue began from.
    MOUSE_CLICK_AREA controlDragMouseClickArea = MOUSE_CLICK_AREA::LEFT;
    // No pull on the cue is in progress.
    bool controlDragDone = true;
    // The drag-and-release help hand is still to be shown.
    bool showDragReleaseHelpHand = true;
};

}  // namespace game
