// TEMPORARY: stand-ins for operations that the cue, sound and camera work defines, so the game flow
// builds before they land. Whoever brings the real one deletes its stand-in here and in the TEMPORARY
// group of MainScript.h; FindPendingObjects goes with the last of the fields.
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"

namespace game {

void MainScript::FindPendingObjects() {
    cueParentObjTransform = &engine::Find("cueBall").transform();
    placeCueBtnObj = &engine::Find("Canvas/A/InGame/LSB").AddChild("PendingPlaceCueBtn");
    spinBtnObj = &engine::Find("Canvas/A/InGame/LSB").AddChild("PendingSpinBtn");
}
void MainScript::SpinReset() {}
void MainScript::ResetSpinSetUI() {}
void MainScript::ToggleSelectedCue(bool) {}
void MainScript::ShowGuideWithType(GUIDE_TYPE) {}
void MainScript::SetGuideColorWhite() {}
void MainScript::ResetCueAndCamDirection(int) {}
void MainScript::DoAutoTarget() {}
void MainScript::ShowPowerMeter(bool) {}
void MainScript::HideBottomBlinkingText() {}
void MainScript::CameraSwitchMode(CAMERA_MODE) {}
void MainScript::AIStart() {}

}  // namespace game
