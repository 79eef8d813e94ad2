// The controller's work in every frame, in a fixed order: the menus, the desktop keys and the music
// always, the customisation view's glide; the rest only while a frame is in play and neither paused
// nor over: the pull on the cue and tap-to-aim while a human may shoot, the rest test, the hand
// input, the spin, then the placing of a cue ball in hand or the aim and the view; last the cue and
// the camera. Once a frame is over only the cue moves, on its way out.
#include "engine/math/Damp.h"
#include "engine/platform/Engine.h"
#include "game/core/MainScript.h"

namespace game {

void MainScript::Update() {
    // Behind a full-screen advert the app is paused, as a phone pauses it: none of this runs.
    if (!levelLoadingDone || engine::GetTime().appPaused) return;
    MenuSystemUpdate();
    MusicPlayerUpdate();
    DesktopKeysUpdate();
    if (camObjTrans->parent() == camParentObjCustomizeTransform) {
        camObjTrans->localPosition =
            engine::DampTowards(camObjTrans->localPosition, engine::Vec3(0.0f), camLocalPosVel, 0.3f,
                                engine::GetTime().unscaledDeltaTime);
        SetCameraLocalRotUnscaledSmooth(0.3f);
    }
    if (bGamePaused) return;
    // A decided frame does no more game work, but its cue goes on being put away.
    if (bGameComplete) return CueUpdate();
    if (curScreen == Parda::InGame) {
        IGAvatarsUpdate();
        if (!bBallInHand && bBallIsStanding && !IsAIPlaying() && bTossDone && !spinSetOn) {
            if (CurrentControls() == CONTROLS::DRAG_CUE) PowerMeterUpdateDragCue();
            if (SaveSystem::saveData.tapToAimEnabled && controlDragDone && camCanRotate) DoTapToAim();
        }
        DetermineBallStand();
        InputUpdate();
        SpinSetUpdate();
        if (bBallInHand && !bCamMovingInBallHand) {
            BallInHandUpdate();
        } else {
            AimAndViewUpdate();
        }
        CueBallVerticalAnim();
    }
    CueUpdate();
    CameraUpdate();
}

}  // namespace game
