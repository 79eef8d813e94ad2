// The keyboard of a desktop player, beside the mouse as one finger: Space pauses and resumes as the
// pause button does, Tab changes the view as the camera button does, the left and right arrows nudge
// the aim by a tenth of a degree (a whole degree with Shift) and Return strikes at the power the
// set-power meter holds. Escape, the back key, is the panel system's.
#include "game/control/DesktopKeys.h"

#include "engine/input/Input.h"
#include "engine/platform/Engine.h"
#include "game/core/MainScript.h"

namespace game {

void MainScript::DesktopKeysUpdate() {
    const engine::Input& input = engine::GetInput();
    const bool inGame = curScreen == Parda::InGame && !bGameComplete;
    if (input.GetKeyDown(engine::Key::Space) && (inGame || curScreen == Parda::Pause)) BackButtonFunctions();
    if (!inGame || bGamePaused) return;
    if (input.GetKeyDown(engine::Key::Tab)) OnClickCameraBtn();
    const bool shift = input.GetKey(engine::Key::LeftShift) || input.GetKey(engine::Key::RightShift);
    const float nudge = shift ? kCoarseNudge : kFineNudge;
    if (input.GetKeyDown(engine::Key::Left)) NudgeAim(-nudge);
    if (input.GetKeyDown(engine::Key::Right)) NudgeAim(nudge);
    const bool strikeKey =
        input.GetKeyDown(engine::Key::Return) || input.GetKeyDown(engine::Key::KeypadEnter);
    if (strikeKey && powerMeterActive && CurrentControls() == CONTROLS::SET_POWER) HitTheBall(strikePowerVal);
}

void MainScript::NudgeAim(float degrees) {
    if (!bTossDone || bBallInHand || dmgKhelatHai || spinSetOn || !bBallIsStanding) return;
    inputToRotTarget.x += degrees;
}

}  // namespace game
