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

inline constexpr const char* kPlaceCueBtn = "Canvas/A/InGame/LSB/PlaceCueBtn/Btn";
inline constexpr const char* kSpinBtn = "Canvas/A/InGame/LSB/SpinBtn/Btn";
inline constexpr const char* kSpinThumbInsideBtn = "Canvas/A/InGame/LSB/SpinBtn/Btn/Anchor/Thumb";
inline constexpr const char* kSpinControlGroup = "Canvas/A/InGame/SpinControl/Group";
inline constexpr const char* kSpinSetThumb = "Canvas/A/InGame/SpinControl/Group/SpinBall/SpinThumb";
inline constexpr const char* kSpinControlOkBtn = "Canvas/A/InGame/SpinControl/Group/OkBtn";

}  // namespace game::control_paths
