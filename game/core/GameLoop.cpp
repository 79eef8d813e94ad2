// The controller's work in every frame, in a fixed order: the menus and the music always; the rest
// only while a frame is in play and neither paused nor over. The steps of the hand controls, the
// player panels and the camera's moves join this order as they come.
#include "game/core/MainScript.h"

namespace game {

void MainScript::Update() {
    if (!levelLoadingDone) return;
    MenuSystemUpdate();
    MusicPlayerUpdate();
    if (bGamePaused || bGameComplete) return;
    if (curScreen == Parda::InGame) {
        IGAvatarsUpdate();
        DetermineBallStand();
        SpinSetUpdate();
        // A cue ball in hand is placed instead, once placing comes.
        if (!bBallInHand) AimAndViewUpdate();
        CueBallVerticalAnim();
    }
    CueUpdate();
    CameraUpdate();
}

}  // namespace game
