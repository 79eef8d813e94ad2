#pragma once
// The controller's shot-control fields: the aim and its smoothing, the cue and its fade, the aiming
// guide and its prediction, the spin control, and the state of the input schemes.
#include <array>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "game/core/Enums.h"
#include "game/core/SharedConstants.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
class LineRenderer;
class MeshRenderer;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class UIAnimatorPowerMeter;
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

    // The drag's speed factor, and whether a flick's aim is still coasting.
    float touchSpeed = 0.0f;
    bool camEasingActive = false;
    // The power meter is up and may strike.
    bool powerMeterActive = false;
    // A one-finger drag may turn the aim; false while a power control is held.
    bool camCanRotate = true;
    // The power a strike would use now, 0 … 1.
    float strikePowerVal = 0.0f;
    // Where the SET_POWER slider starts.
    float controlSetPowerLastPower = 1.0f;
    // The DRAG_N_RELEASE and POWER_FLICK sliders, and the pull on the cue in DRAG_CUE.
    float controlDragReleaseSliderVal = 0.0f;
    float controlPowerFlickSliderVal = 0.0f;
    float controlDragSliderVal = 0.0f;
    // A pull on the cue is in progress; none is (both kept, as the schemes read one or the other).
    bool settingPowerNow = false;
    bool controlDragDone = true;
    // Where the pull on the cue began, and when the cue started forward (0: not yet), in seconds
    // since the level loaded.
    engine::Vec2 controlDragTapStartPos{0.0f};
    float controlDragShotStartTime = 0.0f;
    // The side a pull on the cue is measured along in the top view.
    MOUSE_CLICK_AREA controlDragMouseClickArea = MOUSE_CLICK_AREA::LEFT;
    // The ball pressed for tap-to-aim (-1 for none) and when.
    int tapToAimBallNum = -1;
    float tapToAimStartTime = 0.0f;
    // The drag-and-release help hand is still to be shown.
    bool showDragReleaseHelpHand = true;

    // The power meters' holder with its slide, the three meters with their sliders and fills, the
    // power read-out with its fade, and the holders moved to the side of the player's hand.
    engine::RectTransform* powerMetersParentRectTrans = nullptr;
    UIAnimatorPowerMeter* powerMetersAnimScript = nullptr;
    engine::GameObject* powerMeterSetPowerObj = nullptr;
    engine::GameObject* powerMeterDragReleaseObj = nullptr;
    engine::GameObject* powerMeterPowerFlickObj = nullptr;
    engine::Slider* setPowerSliderObj = nullptr;
    engine::Slider* dragReleaseSliderObj = nullptr;
    engine::Slider* powerFlickSliderObj = nullptr;
    engine::Image* setPowerFillImgComp = nullptr;
    engine::Image* dragReleaseFillImgComp = nullptr;
    engine::Image* powerFlickFillImgComp = nullptr;
    engine::GameObject* powerValDisplayObj = nullptr;
    engine::CanvasGroup* powerValDisplayCanvasGrp = nullptr;
    engine::Text* powerValDisplayText = nullptr;
    engine::RoutineHandle powerValDispRoutine;
    engine::RectTransform* lsbParentRectTrans = nullptr;
    engine::RectTransform* okBtnParentRectTrans = nullptr;
    engine::RectTransform* spinControlGroupRectTrans = nullptr;
    // The help hand of the drag-and-release meter.
    engine::GameObject* hhDnRParentObj = nullptr;
    engine::RectTransform* hhDnRFlipperObj = nullptr;
    engine::RectTransform* hhDnRRectTrans = nullptr;
    engine::CanvasGroup* hhDnRCanvasGrp = nullptr;
    engine::GameObject* hhDnRTextRightObj = nullptr;
    engine::GameObject* hhDnRTextLeftObj = nullptr;

    // Ball in hand: the view is being turned instead of the ball moved, the ring under the ball
    // with the holder that grows with the lift and its form, and the hint with its fade.
    bool bCamMovingInBallHand = false;
    engine::GameObject* ballInHandIndicatorObj = nullptr;
    engine::Transform* ballInHandIndicatorTrans = nullptr;
    engine::Transform* ballInHandIndicatorParentTrans = nullptr;
    engine::GameObject* ballInHandIndicatorMeshPool = nullptr;
    engine::GameObject* ballInHandUIObj = nullptr;
    engine::CanvasGroup* ballInHandUICanvGrp = nullptr;
    engine::RoutineHandle ballHandUIDispCoro;
};

}  // namespace game
