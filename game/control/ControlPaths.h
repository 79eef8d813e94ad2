#pragma once
// The scene paths of the cue, the aiming guide and the spin control, kept once for the content that
// builds them, the game that finds them and the tests that walk and press them.
#include <array>

namespace game::control_paths {

inline constexpr const char* kCueParent = "cueParent";
inline constexpr const char* kCueObj = "cueParent/cueObj";
inline constexpr const char* kCueGroup = "cueParent/cueObj/group";
inline constexpr const char* kCueSetPos = "cueParent/cueObj/group/setPos";
// The six cue models, "stick" followed by 0 … 5.
inline constexpr std::array<const char*, 6> kCueSticks{
    "cueParent/cueObj/group/setPos/stick0", "cueParent/cueObj/group/setPos/stick1",
    "cueParent/cueObj/group/setPos/stick2", "cueParent/cueObj/group/setPos/stick3",
    "cueParent/cueObj/group/setPos/stick4", "cueParent/cueObj/group/setPos/stick5"};
inline constexpr const char* kCueSetPosHoldingParent = "cueSetPosHoldingParent";
inline constexpr const char* kCueSetPosHoldingRotator = "cueSetPosHoldingParent/rotator";
// The cue's touch volume, which a pull on the cue starts on; it travels with the cue.
inline constexpr const char* kCueTouch = "cueParent/cueObj/group/setPos/cueObj";
inline constexpr const char* kCueTouchName = "cueObj";
// Each object ball's larger touch volume, a child of the ball, for tap-to-aim.
inline constexpr const char* kBallTouchName = "touch";
inline constexpr const char* kCueShadow = "cueParent/cueShadow";
inline constexpr const char* kCueShadowMesh = "cueParent/cueShadow/mesh";

inline constexpr const char* kGuideMainLine = "guideMainLine";
inline constexpr const char* kGuideMainLineMesh = "guideMainLine/mesh";
inline constexpr const char* kGuideColRing = "guideColRing";
inline constexpr const char* kGuideColRingMesh = "guideColRing/mesh";
inline constexpr const char* kGuideDirCueBall = "guideDirCueBall";
inline constexpr const char* kGuideDirCueBallScaler = "guideDirCueBall/scaler";
inline constexpr const char* kGuideDirCueBallMesh = "guideDirCueBall/scaler/mesh";
inline constexpr const char* kGuideDirTarget = "guideDirTarget";
inline constexpr const char* kGuideDirTargetScaler = "guideDirTarget/scaler";
inline constexpr const char* kGuideDirTargetMesh = "guideDirTarget/scaler/mesh";

// The column of side buttons and the OK button's holder, both moved to the side of the player's hand.
inline constexpr const char* kLsb = "Canvas/A/InGame/LSB";
inline constexpr const char* kOkBtnParent = "Canvas/A/InGame/OkBtn";
inline constexpr const char* kCameraBtn = "Canvas/A/InGame/LSB/CameraBtn/Btn";
inline constexpr const char* kPlaceCueBtn = "Canvas/A/InGame/LSB/PlaceCueBtn/Btn";
inline constexpr const char* kSpinBtn = "Canvas/A/InGame/LSB/SpinBtn/Btn";
inline constexpr const char* kSpinThumbInsideBtn = "Canvas/A/InGame/LSB/SpinBtn/Btn/Anchor/Thumb";
inline constexpr const char* kSpinControlGroup = "Canvas/A/InGame/SpinControl/Group";
inline constexpr const char* kSpinSetThumb = "Canvas/A/InGame/SpinControl/Group/SpinBall/SpinThumb";
inline constexpr const char* kSpinControlOkBtn = "Canvas/A/InGame/SpinControl/Group/OkBtn";

// The power meters: their holder, which slides in and out, and one meter per scheme that has one.
inline constexpr const char* kPowerMeters = "Canvas/A/InGame/PowerMeters";
inline constexpr const char* kSetPower = "Canvas/A/InGame/PowerMeters/Parent/SetPower";
inline constexpr const char* kSetPowerSlider = "Canvas/A/InGame/PowerMeters/Parent/SetPower/Slider";
inline constexpr const char* kSetPowerFill = "Canvas/A/InGame/PowerMeters/Parent/SetPower/Slider/Fill";
inline constexpr const char* kSetPowerStrikeBtn = "Canvas/A/InGame/PowerMeters/Parent/SetPower/StrikeBtn";
inline constexpr const char* kDragRelease = "Canvas/A/InGame/PowerMeters/Parent/DragRelease";
inline constexpr const char* kDragReleaseSlider = "Canvas/A/InGame/PowerMeters/Parent/DragRelease/Slider";
inline constexpr const char* kDragReleaseFill = "Canvas/A/InGame/PowerMeters/Parent/DragRelease/Slider/Fill";
inline constexpr const char* kPowerFlick = "Canvas/A/InGame/PowerMeters/Parent/PowerFlick";
inline constexpr const char* kPowerFlickSlider = "Canvas/A/InGame/PowerMeters/Parent/PowerFlick/Slider";
inline constexpr const char* kPowerFlickFill = "Canvas/A/InGame/PowerMeters/Parent/PowerFlick/Slider/Fill";
// The help hand that shows how to pull the drag-and-release meter, with a caption for each hand.
inline constexpr const char* kHelpHandParent =
    "Canvas/A/InGame/PowerMeters/Parent/DragRelease/HelpHandParent";
inline constexpr const char* kHelpHandFlipper =
    "Canvas/A/InGame/PowerMeters/Parent/DragRelease/HelpHandParent/HandFlipper";
inline constexpr const char* kHelpHand =
    "Canvas/A/InGame/PowerMeters/Parent/DragRelease/HelpHandParent/HandFlipper/HelpHand";
inline constexpr const char* kHelpTextRight =
    "Canvas/A/InGame/PowerMeters/Parent/DragRelease/HelpHandParent/TextRight";
inline constexpr const char* kHelpTextLeft =
    "Canvas/A/InGame/PowerMeters/Parent/DragRelease/HelpHandParent/TextLeft";
// The power read-out.
inline constexpr const char* kPowerValDisplay = "Canvas/A/InGame/PowerValDisplay";
inline constexpr const char* kPowerValDisplayText = "Canvas/A/InGame/PowerValDisplay/Text";

// The ball-in-hand hint with the area held to turn the view, and the ring under the cue ball.
inline constexpr const char* kBallInHandUI = "Canvas/A/InGame/BallInHandUI";
inline constexpr const char* kBallInHandForCamRotate = "Canvas/A/InGame/BallInHandUI/ForCamRotate";
inline constexpr const char* kBallInHandIndicator = "ballInHandIndicator";
inline constexpr const char* kBallInHandIndicatorParent = "ballInHandIndicator/parent";
inline constexpr const char* kBallInHandIndicatorMeshPool = "ballInHandIndicator/parent/meshPool";

}  // namespace game::control_paths
