// Input schemes and power meters: a drag on the table turns the aim, a flick coasts, a pinch or the
// wheel zooms; each scheme's meter (or the cue itself) sets the power and strikes; tap-to-aim turns
// the cue onto a tapped ball; the help hand shows how to pull the drag-and-release meter.
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExtensionMethods.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/image/Image.h"
#include "engine/ui/text/Text.h"
#include "game/control/ControlPaths.h"
#include "game/control/GroupFade.h"
#include "game/control/InputRules.h"
#include "game/control/UIAnimatorPowerMeter.h"
#include "game/core/MainScript.h"
#include "game/core/SceneLookup.h"
#include "game/ui/UIAnimatorSpinControl.h"

namespace game {
namespace {

namespace paths = control_paths;

// Touches that start in these strips of the screen's width never turn the aim.
constexpr float kRightStrip = 0.96f;
constexpr float kLeftStrip = 0.03f;
// Drags in the top fifth of the screen turn the aim finely.
constexpr float kFineAbove = 0.8f;
// A release this long after the press on the same ball is a tap.
constexpr float kTapSeconds = 0.2f;
// The side strips, in pixels of a 480-wide screen, hold the meters and buttons: no tap-to-aim there.
constexpr float kTapMargin = 70.0f;
// Below zero, so the resting slider stands short of the range that counts as a pull: the cue
// distance is clamped at 0 there, and a release strikes only with a power above 0.
constexpr float kDragReleaseRest = -0.1f;
constexpr float kReadOutFadeSeconds = 0.2f;
constexpr float kHelpPeriod = 0.01f;

// The clock for both the tap and the cue pull; their stamps may only be compared with values from
// here.
float Now() { return static_cast<float>(engine::GetTime().timeSinceLevelLoad); }

void OnPointer(const char* path, engine::EventTriggerType kind, const MainScript* owner,
               std::function<void()> action) {
    engine::AddEventTrigger(engine::Find(path), kind, owner,
                            [action = std::move(action)](const auto&) { action(); });
}

// Giving both anchors the same x hangs the element from one vertical line of its parent instead of
// stretching it between two.
void SetAnchorX(engine::RectTransform& rect, float anchorX) {
    rect.anchorMin.x = anchorX;
    rect.anchorMax.x = anchorX;
}

}  // namespace

// The meters must be found before they are wired, since the wiring dereferences the slider
// pointers. Aim value and target start out equal, so no turn is pending at the start.
void MainScript::InputInit() {
    inputToRotValue = {0.0f, camParentRotTargetY};
    inputToRotTarget = {0.0f, camParentRotTargetY};
    FindPowerMeters();
    WirePowerMeters();
    powerValDisplayObj->SetActive(false);
    hhDnRRectTrans->gameObject().SetActive(false);
    if (iPadRatioDevice) powerMetersParentRectTrans->transform().localScale = {0.5f, 0.5f, 1.0f};
}

// Caches pointers to scene objects that the rest of the meter code dereferences without a null
// check, so this has to run before any of it.
void MainScript::FindPowerMeters() {
    powerMetersParentRectTrans = &ComponentAt<engine::RectTransform>(paths::kPowerMeters, "UI rectangle");
    powerMetersAnimScript = &ComponentAt<UIAnimatorPowerMeter>(paths::kPowerMeters, "power meter animator");
    powerMeterSetPowerObj = &engine::Find(paths::kSetPower);
    powerMeterDragReleaseObj = &engine::Find(paths::kDragRelease);
    powerMeterPowerFlickObj = &engine::Find(paths::kPowerFlick);
    setPowerSliderObj = &ComponentAt<engine::Slider>(paths::kSetPowerSlider, "slider");
    dragReleaseSliderObj = &ComponentAt<engine::Slider>(paths::kDragReleaseSlider, "slider");
    powerFlickSliderObj = &ComponentAt<engine::Slider>(paths::kPowerFlickSlider, "slider");
    setPowerFillImgComp = &ComponentAt<engine::Image>(paths::kSetPowerFill, "image");
    dragReleaseFillImgComp = &ComponentAt<engine::Image>(paths::kDragReleaseFill, "image");
    powerFlickFillImgComp = &ComponentAt<engine::Image>(paths::kPowerFlickFill, "image");
    powerValDisplayObj = &engine::Find(paths::kPowerValDisplay);
    powerValDisplayCanvasGrp = &ComponentAt<engine::CanvasGroup>(paths::kPowerValDisplay, "opacity group");
    powerValDisplayText = &ComponentAt<engine::Text>(paths::kPowerValDisplayText, "text");
    lsbParentRectTrans = &ComponentAt<engine::RectTransform>(paths::kLsb, "UI rectangle");
    okBtnParentRectTrans = &ComponentAt<engine::RectTransform>(paths::kOkBtnParent, "UI rectangle");
    spinControlGroupRectTrans = &ComponentAt<engine::RectTransform>(paths::kSpinControlGroup, "UI rectangle");
    hhDnRParentObj = &engine::Find(paths::kHelpHandParent);
    hhDnRFlipperObj = &ComponentAt<engine::RectTransform>(paths::kHelpHandFlipper, "UI rectangle");
    hhDnRRectTrans = &ComponentAt<engine::RectTransform>(paths::kHelpHand, "UI rectangle");
    hhDnRCanvasGrp = &ComponentAt<engine::CanvasGroup>(paths::kHelpHand, "opacity group");
    hhDnRTextRightObj = &engine::Find(paths::kHelpTextRight);
    hhDnRTextLeftObj = &engine::Find(paths::kHelpTextLeft);
}

// Wires all three meters once, whichever scheme is current. The handlers that set a power or
// strike test powerMeterActive themselves, so nothing has to be unhooked when the meter is hidden
// or the scheme changes.
void MainScript::WirePowerMeters() {
    using Kind = engine::EventTriggerType;
    setPowerSliderObj->onValueChanged.AddListener(this, [this](float v) { SetStrikePowerVal_SetPower(v); });
    // Holding the slider blocks aiming, otherwise the same finger would turn the cue while it sets
    // the power; letting go allows it again.
    OnPointer(paths::kSetPowerSlider, Kind::PointerDown, this, [this] {
        if (!powerMeterActive) return;
        ShowPowerValDisplay(true);
        camCanRotate = false;
    });
    OnPointer(paths::kSetPowerSlider, Kind::PointerUp, this, [this] {
        if (!powerMeterActive) return;
        ShowPowerValDisplay(false);
        camCanRotate = true;
    });
    OnClickAt(paths::kSetPowerStrikeBtn, this, [this] {
        if (powerMeterActive) HitTheBall(strikePowerVal);
    });
    OnPointer(paths::kSetPowerStrikeBtn, Kind::PointerDown, this, [this] {
        if (powerMeterActive) camCanRotate = false;
    });
    OnPointer(paths::kSetPowerStrikeBtn, Kind::PointerUp, this, [this] {
        if (powerMeterActive) camCanRotate = true;
    });
    dragReleaseSliderObj->onValueChanged.AddListener(this,
                                                     [this](float v) { SetStrikePowerVal_DragRelease(v); });
    OnPointer(paths::kDragReleaseSlider, Kind::PointerDown, this, [this] { DragReleaseOnPointerDown(); });
    OnPointer(paths::kDragReleaseSlider, Kind::PointerUp, this, [this] { DragReleaseOnPointerUp(); });
    powerFlickSliderObj->onValueChanged.AddListener(this,
                                                    [this](float v) { SetStrikePowerVal_PowerFlick(v); });
    OnPointer(paths::kPowerFlickSlider, Kind::PointerDown, this, [this] { PowerFlickOnPointerDown(); });
    OnPointer(paths::kPowerFlickSlider, Kind::PointerUp, this, [this] { PowerFlickOnPointerUp(); });
}

void MainScript::InputUpdate() {
    const engine::Input& input = engine::GetInput();
    // Only a lone finger aims; with two fingers down the movement is left to the zoom below.
    if (input.touchCount() == 1) OneFingerInput(input.GetTouch(0));
    const bool mayZoom = !spinSetOn && bTossDone && cameraMode != CAMERA_MODE::TOP && !bBallInHand;
    // Two fingers and the wheel come through one path.
    if (mayZoom && input.touchCount() <= 2)
        camDistance = PinchedCamDistance(camDistance, -input.pinchSpread(), screenMul);
    // Runs after the touch handling, so a flick already decays in the frame the finger lifts: an
    // input of 2.0 leaves here as 1.902.
    if (camEasingActive) CoastAim();
}

// Turns the finger's phases into inputValues, the frame's aiming input. Began decides through
// camCanRotate whether this touch may aim, Moved obeys that decision, and Ended either hands the
// last horizontal input to CoastAim or clears it, then allows aiming again for the next touch.
void MainScript::OneFingerInput(const engine::Touch& touch) {
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            inputValues = engine::Vec2(0.0f);
            camEasingActive = false;
            // The permission is worked out first and the strip and button tests after it can only
            // withdraw it, so their order matters. Under the slider schemes camCanRotate keeps the
            // value it had, which the meter handlers may have changed.
            if (bBallInHand || !bBallIsStanding) {
                camCanRotate = true;
            } else if (CurrentControls() == CONTROLS::DRAG_CUE) {
                // False while a cue pull is under way, so the finger that pulls the cue does not
                // also turn it.
                camCanRotate = controlDragDone;
            }
            // On a screen 480 pixels wide, touches right of 460.8 or left of 14.4 are refused.
            if (touch.position.x > kRightStrip * screenWidth || touch.position.x < kLeftStrip * screenWidth)
                camCanRotate = false;
            // A touch on a button or meter never aims; the spin control and the view-turn area of
            // ball in hand take the drag themselves.
            if (touch.takenByUI && !spinSetOn && !bCamMovingInBallHand) camCanRotate = false;
            break;
        case engine::TouchPhase::Moved: {
            if (!camCanRotate) break;
            const std::optional<float> speed = TouchSpeedOf(touch.deltaPosition, touch.deltaTime);
            // Without a usable speed the previous input stays, which keeps a NaN out of the aim.
            if (!speed) break;
            touchSpeed = *speed;
            inputValues = AimInputFromDrag(touch.deltaPosition, touchSpeed, screenMul,
                                           SaveSystem::saveData.sensitivityValue,
                                           touch.position.y > kFineAbove * screenHeight);
            break;
        }
        case engine::TouchPhase::Ended:
            // Only a finger still moving at release coasts. One that came to rest first has had
            // its input zeroed by the Stationary case, so it falls below the 0.5 threshold and the
            // aim stays exactly where it was put.
            if (std::abs(inputValues.x) > 0.5f) {
                camEasingActive = true;
            } else {
                inputValues.x = 0.0f;
            }
            // Vertical input never coasts; CoastAim decays x alone.
            inputValues.y = 0.0f;
            camCanRotate = true;
            break;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled:
            inputValues = engine::Vec2(0.0f);
            break;
    }
}

// Takes one step of the decay per frame and ends the coasting once the input reaches zero. It also
// ends at once when the spin control opens, the ball is in hand or the view is from the top, so
// that leftover motion does not carry on into those modes.
void MainScript::CoastAim() {
    inputValues.x = CoastStep(inputValues.x);
    if (inputValues.x == 0.0f || spinSetOn || bBallInHand || cameraMode == CAMERA_MODE::TOP) {
        inputValues.x = 0.0f;
        camEasingActive = false;
    }
}

// Prepares power, layout and meter for the player whose turn it is; the hand mode is stored per
// player and indexed by currentTurn. At most one meter object is active afterwards, and none under
// DRAG_CUE, where the cue itself is pulled.
void MainScript::SwitchControls() {
    SetInitialStrikePower();
    LayOutForHand(SaveSystem::saveData.handMode[static_cast<std::size_t>(currentTurn)]);
    const CONTROLS scheme = CurrentControls();
    powerMeterDragReleaseObj->SetActive(scheme == CONTROLS::DRAG_N_RELEASE);
    powerMeterSetPowerObj->SetActive(scheme == CONTROLS::SET_POWER);
    powerMeterPowerFlickObj->SetActive(scheme == CONTROLS::POWER_FLICK);
}

void MainScript::LayOutForHand(HAND_MODE hand) {
    const HandLayout layout = HandLayoutFor(hand, iPadRatioDevice);
    SetAnchorX(*powerMetersParentRectTrans, layout.metersAnchorX);
    powerMetersParentRectTrans->pivot.x = layout.metersPivotX;
    // The meters' x goes to the animator as its target instead of into the rectangle, unlike the
    // side and OK buttons, whose positions are written directly.
    UIAnimatorPowerMeter::targetPosX = layout.metersX;
    SetAnchorX(*lsbParentRectTrans, layout.sideAnchorX);
    lsbParentRectTrans->pivot.x = layout.sidePivotX;
    lsbParentRectTrans->anchoredPosition.x = layout.sideX;
    SetAnchorX(*okBtnParentRectTrans, layout.okAnchorX);
    okBtnParentRectTrans->pivot.x = layout.okPivotX;
    okBtnParentRectTrans->anchoredPosition.x = layout.okX;
    SetAnchorX(*spinControlGroupRectTrans, layout.spinAnchorX);
    spinControlGroupAnimScript->handModeSpinControl = hand;
    hhDnRFlipperObj->transform().localScale.x = layout.flipperScaleX;
    hhDnRTextLeftObj->SetActive(layout.captionLeft);
    hhDnRTextRightObj->SetActive(!layout.captionLeft);
}

// Puts the current scheme's power and meter in their starting state. The sliders are set without
// notifying, so their listeners do not take the reset for a movement by the player; whatever a
// listener would have updated, such as the fill, is therefore written here by hand.
void MainScript::SetInitialStrikePower() {
    cueDistance = 0.0f;
    switch (CurrentControls()) {
        case CONTROLS::DRAG_N_RELEASE:
            strikePowerVal = 0.0f;
            dragReleaseSliderObj->SetValueWithoutNotify(kDragReleaseRest);
            break;
        case CONTROLS::SET_POWER:
            // The one scheme that starts from a remembered power instead of zero, because its
            // meter holds a setting rather than a gesture.
            strikePowerVal = controlSetPowerLastPower;
            setPowerSliderObj->SetValueWithoutNotify(strikePowerVal);
            setPowerFillImgComp->SetFillAmount(strikePowerVal);
            break;
        case CONTROLS::DRAG_CUE:
            strikePowerVal = 0.0f;
            break;
        case CONTROLS::POWER_FLICK:
            strikePowerVal = 0.0f;
            powerFlickSliderObj->SetValueWithoutNotify(0.0f);
            powerFlickFillImgComp->SetFillAmount(0.0f);
            break;
    }
}

// The animator's target is 0 for shown and 1 for hidden. Hiding only clears powerMeterActive,
// which makes the meter handlers ignore input, and leaves camCanRotate as it stands.
void MainScript::ShowPowerMeter(bool val) {
    UIAnimatorPowerMeter::animTarget = val ? 0.0f : 1.0f;
    powerMeterActive = val;
    if (!val) return;
    camCanRotate = true;
    if (CurrentControls() == CONTROLS::DRAG_N_RELEASE && showDragReleaseHelpHand) {
        // Cancelling first keeps a single start pending when the meter is shown twice within half
        // a second.
        engine::CancelInvoke(this, &MainScript::HelpStart);
        engine::Invoke(this, &MainScript::HelpStart, 0.5f);
    }
}

void MainScript::ShowPowerValDisplay(bool val) {
    // Activated for the fade-out too, as the read-out has to be visible while it fades;
    // HidePowerValDisplay switches it off afterwards.
    powerValDisplayObj->SetActive(true);
    // Two fades would fight over the same alpha, and an earlier fade-out would still call
    // HidePowerValDisplay at the end of its second, switching off a read-out shown again in the
    // meantime.
    if (powerValDispRoutine) engine::StopRoutine(powerValDispRoutine);
    std::function<void()> afterwards;
    if (!val) afterwards = [this] { HidePowerValDisplay(); };
    powerValDispRoutine = engine::StartRoutine(this, FadeGroup(*powerValDisplayCanvasGrp, val ? 1.0f : 0.0f,
                                                               kReadOutFadeSeconds, std::move(afterwards)));
}

void MainScript::HidePowerValDisplay() {
    powerValDisplayObj->SetActive(false);
    powerValDisplayCanvasGrp->alpha = 0.0f;
}

// Moving this slider only stores the power; releasing it does not strike. The strike button passes
// the stored value to HitTheBall.
void MainScript::SetStrikePowerVal_SetPower(float val) {
    if (!powerMeterActive) return;
    strikePowerVal = val;
    powerValDisplayText->text = PowerPercentText(val);
    setPowerFillImgComp->SetFillAmount(val);
}

// The power follows the slider both ways and keeps no peak, so sliding back to rest before letting
// go cancels the shot. At v = -0.05 the power is -0.05, the cue distance 0 and the text "0%".
void MainScript::SetStrikePowerVal_DragRelease(float v) {
    if (!powerMeterActive) return;
    controlDragReleaseSliderVal = v;
    strikePowerVal = v;
    cueDistance = std::max(v, 0.0f);
    dragReleaseFillImgComp->color = {1.0f, 1.0f, 1.0f, v};
    dragReleaseFillImgComp->SetFillAmount(cueDistance);
    powerValDisplayText->text = PowerPercentText(v);
}

void MainScript::DragReleaseOnPointerDown() {
    if (!powerMeterActive) return;
    // Refreshed before it is shown, since the text may still hold the value of an earlier shot.
    powerValDisplayText->text = PowerPercentText(strikePowerVal);
    ShowPowerValDisplay(true);
    camCanRotate = false;
}

void MainScript::DragReleaseOnPointerUp() {
    if (powerMeterActive) {
        // The strike has to come before the zeroing below, which clears the power it uses.
        if (strikePowerVal > 0.0f) HitTheBall(strikePowerVal);
        controlDragReleaseSliderVal = strikePowerVal = cueDistance = 0.0f;
        camCanRotate = true;
    }
    // Outside the test above, so a meter that was deactivated in the middle of a pull still
    // returns to rest and its read-out still fades.
    ShowPowerValDisplay(false);
    dragReleaseSliderObj->SetValueWithoutNotify(kDragReleaseRest);
    dragReleaseFillImgComp->color.a = 0.0f;
    dragReleaseFillImgComp->SetFillAmount(0.0f);
}

// Pulling raises the power to the highest value reached, and pushing the slider back to 0 strikes
// with that peak: values of 0.3, 0.8, 0.4 and 0 strike at 0.8.
void MainScript::SetStrikePowerVal_PowerFlick(float val) {
    if (!powerMeterActive) return;
    controlPowerFlickSliderVal = val;
    strikePowerVal = std::max(strikePowerVal, val);
    if (val == 0.0f && strikePowerVal > 0.0f) {
        HitTheBall(strikePowerVal);
        // With the peak cleared, the pointer-up that follows this strike finds no power and does
        // not strike a second time.
        controlPowerFlickSliderVal = strikePowerVal = 0.0f;
    }
    cueDistance = val;
    // The fill shows the peak that will be struck, while the cue follows the slider's present
    // position.
    powerFlickFillImgComp->SetFillAmount(strikePowerVal);
}

void MainScript::PowerFlickOnPointerDown() {
    if (powerMeterActive) camCanRotate = false;
}

// Letting go before the slider is fully back still strikes if it has come below half the peak:
// with a peak of 0.8, releasing at 0.3 strikes and at 0.5 abandons the shot. The meter is reset in
// either case.
void MainScript::PowerFlickOnPointerUp() {
    if (powerMeterActive && PowerFlickReleaseStrikes(strikePowerVal, controlPowerFlickSliderVal))
        HitTheBall(strikePowerVal);
    controlPowerFlickSliderVal = strikePowerVal = cueDistance = 0.0f;
    powerFlickSliderObj->SetValueWithoutNotify(0.0f);
    powerFlickFillImgComp->SetFillAmount(0.0f);
    camCanRotate = true;
}

// Runs the cue pull through the frames: a press on the cue begins it, each further frame follows
// the pointer, and it ends with the cue back at the ball, a release or a second finger.
// controlDragDone is false and settingPowerNow true for as long as the pull lasts.
void MainScript::PowerMeterUpdateDragCue() {
    const engine::Input& input = engine::GetInput();
    if (input.touchCount() > 1) {
        // A second finger abandons the pull without a strike.
        if (!controlDragDone) {
            EndCuePull();
            strikePowerVal = cueDistance = 0.0f;
        }
        return;
    }
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began && !touch.takenByUI) BeginCuePull(touch.position);
    const bool released =
        touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    if (released && !controlDragDone) {
        // Ending the pull leaves the peak and the last slider value alone, so the release test
        // after it can still use them.
        EndCuePull();
        if (DragCueReleaseStrikes(strikePowerVal, controlDragSliderVal)) StrikeWithCuePull();
        // Cleared only after the strike, which needs the peak and the start time. A start time of
        // 0 means that the cue has not yet begun to come forward.
        controlDragShotStartTime = controlDragSliderVal = strikePowerVal = cueDistance = 0.0f;
        return;
    }
    if (settingPowerNow) FollowCuePull(touch.position);
}

// Begins a pull only if the first thing under the pointer on the cue's layers is the cue's touch
// collider; any other press leaves the pull state untouched.
void MainScript::BeginCuePull(engine::Vec2 pointer) {
    const engine::Ray ray = camObjCam->ScreenPointToRay({pointer, 0.0f});
    const auto hit = engine::Raycast(ray, 100.0f, cueLayerMask);
    if (!hit || hit->collider->name() != paths::kCueTouchName) return;
    settingPowerNow = true;
    controlDragTapStartPos = pointer;
    controlDragDone = false;
    powerValDisplayText->text = PowerPercentText(0.0f);
    ShowPowerValDisplay(true);
    if (cameraMode != CAMERA_MODE::TOP) return;
    // The double fmod brings any yaw into [0, 360), which PullAreaForYaw expects: -90 becomes 270
    // and so the TOP area. The area is fixed here for the whole pull.
    const float yaw = std::fmod(std::fmod(cueParentObjTransform->eulerAngles().y, 360.0f) + 360.0f, 360.0f);
    controlDragMouseClickArea = PullAreaForYaw(yaw, controlDragMouseClickArea);
}

// Keeps the deepest pull as the power while the cue follows the pointer, and strikes when the
// pointer has returned to its starting point.
void MainScript::FollowCuePull(engine::Vec2 pointer) {
    const float pull = DragCuePull(controlDragTapStartPos, pointer, screenMul, cameraMode == CAMERA_MODE::TOP,
                                   controlDragMouseClickArea);
    controlDragSliderVal = pull;
    strikePowerVal = std::max(strikePowerVal, pull);
    // Stamped once, in the first frame in which the pull falls short of its peak; the strike
    // measures the forward stroke from here.
    if (pull < strikePowerVal && controlDragShotStartTime == 0.0f) controlDragShotStartTime = Now();
    // The pull is clamped at 0, so the exact comparison is reached even when the pointer
    // overshoots the start. Requiring a peak above 0 stops the first touch, whose pull is also 0,
    // from striking.
    if (strikePowerVal > 0.0f && pull == 0.0f) {
        // The cue is back at the ball: the stroke goes through.
        EndCuePull();
        StrikeWithCuePull();
        controlDragShotStartTime = controlDragSliderVal = strikePowerVal = cueDistance = 0.0f;
        return;
    }
    powerValDisplayText->text = PowerPercentText(strikePowerVal);
    cueDistance = controlDragSliderVal;
}

// Closes the gesture without touching power or timing, which the callers read or clear themselves
// afterwards.
void MainScript::EndCuePull() {
    settingPowerNow = false;
    controlDragDone = true;
    ShowPowerValDisplay(false);
}

void MainScript::StrikeWithCuePull() {
    // Quicker strokes keep more of the peak: 0.8 brought forward in 0.25 s strikes at 0.8 / 1.25 =
    // 0.64. The start time must not be cleared before this.
    strikePowerVal = DragCueStrikePower(strikePowerVal, Now() - controlDragShotStartTime);
    HitTheBall(strikePowerVal);
}

// Remembers the ball under the press and turns the cue to it only if the finger lifts over the
// same ball within kTapSeconds, so that a drag which begins on a ball still aims normally. The
// margin scales with the screen: at screenMul 2 it is 140 pixels on each side.
void MainScript::DoTapToAim() {
    const engine::Input& input = engine::GetInput();
    if (input.touchCount() != 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    const float margin = kTapMargin * screenMul;
    if (touch.takenByUI || touch.position.x <= margin || touch.position.x >= screenWidth - margin) return;
    if (touch.phase == engine::TouchPhase::Began) {
        if (const std::optional<int> number = TouchedBallNumber(touch.position)) {
            tapToAimBallNum = *number;
            tapToAimStartTime = Now();
        }
        return;
    }
    if (touch.phase != engine::TouchPhase::Ended) return;
    // -1 stands for no remembered press. An empty result from TouchedBallNumber never equals a
    // number, so lifting off the balls does nothing.
    if (tapToAimBallNum != -1 && Now() - tapToAimStartTime < kTapSeconds &&
        TouchedBallNumber(touch.position) == tapToAimBallNum)
        ResetCueAndCamDirection(RosterIndexOf(tapToAimBallNum));
    tapToAimBallNum = -1;
}

// The collider that is hit belongs to a child of the ball, so the tag and the number are read from
// its parent.
std::optional<int> MainScript::TouchedBallNumber(engine::Vec2 pointer) const {
    const engine::Ray ray = camObjCam->ScreenPointToRay({pointer, 0.0f});
    const auto hit = engine::Raycast(ray, 140.0f, igTouchableLayerMask);
    if (!hit) return std::nullopt;
    const engine::GameObject* ball = hit->collider->gameObject().parent();
    if (!ball || !ball->CompareTag("ballTag")) return std::nullopt;
    // Ball objects must have names that begin with their number; std::stoi throws on others.
    return std::stoi(ball->name());
}

// Starts one round of the help animation: HelpStep1 fades the hand in, HelpStep2 pulls it down,
// HelpStep3 fades it out and schedules this again, so it loops until StopHelpHand. Each step
// cancels its own repetition before starting the next, which keeps one step running at a time.
void MainScript::HelpStart() {
    engine::GameObject& hand = hhDnRRectTrans->gameObject();
    hand.SetActive(true);
    hhDnRRectTrans->anchoredPosition = engine::Vec2(0.0f);
    hand.transform().localScale = {1.7f, 1.7f, 0.0f};
    hhDnRCanvasGrp->alpha = 0.0f;
    engine::CancelInvoke(this, &MainScript::HelpStep1);
    engine::InvokeRepeating(this, &MainScript::HelpStep1, 0.5f, kHelpPeriod);
}

void MainScript::HelpStep1() {
    hhDnRCanvasGrp->alpha += 0.03f;
    // The hand shrinks as it appears, like a finger coming down: scale 1.7 at alpha 0, 1.35 at 0.5
    // and about 1 when opaque, which takes 34 calls.
    const float scale = 1.7f - 0.7f * hhDnRCanvasGrp->alpha;
    hhDnRRectTrans->transform().localScale = {scale, scale, 0.0f};
    if (hhDnRCanvasGrp->alpha < 1.0f) return;
    engine::CancelInvoke(this, &MainScript::HelpStep1);
    engine::InvokeRepeating(this, &MainScript::HelpStep2, 0.5f, kHelpPeriod);
}

void MainScript::HelpStep2() {
    hhDnRRectTrans->anchoredPosition.y -= 3.0f;
    // From 0 in steps of 3, the hand passes -160 at the 54th call and ends at -162.
    if (hhDnRRectTrans->anchoredPosition.y >= -160.0f) return;
    engine::CancelInvoke(this, &MainScript::HelpStep2);
    engine::InvokeRepeating(this, &MainScript::HelpStep3, 0.2f, kHelpPeriod);
}

void MainScript::HelpStep3() {
    hhDnRCanvasGrp->alpha -= 0.03f;
    // The reverse of HelpStep1: the hand grows back towards 1.7 while it fades, as if lifted off.
    const float scale = 1.0f + 0.7f * (1.0f - hhDnRCanvasGrp->alpha);
    hhDnRRectTrans->transform().localScale = {scale, scale, 0.0f};
    if (hhDnRCanvasGrp->alpha > 0.0f) return;
    hhDnRRectTrans->gameObject().SetActive(false);
    engine::CancelInvoke(this, &MainScript::HelpStep3);
    engine::Invoke(this, &MainScript::HelpStart, 1.0f);
}

// Ends the help for good: the cleared flag keeps ShowPowerMeter from scheduling it again. All four
// steps are cancelled because any of them may be the one pending.
void MainScript::StopHelpHand() {
    showDragReleaseHelpHand = false;
    for (auto step :
         {&MainScript::HelpStart, &MainScript::HelpStep1, &MainScript::HelpStep2, &MainScript::HelpStep3})
        engine::CancelInvoke(this, step);
    hhDnRRectTrans->gameObject().SetActive(false);
}

}  // namespace game
