// The controller's work in every frame, in a fixed order: the menus and the music always; the rest
// only while a frame is in play and neither paused nor over.
#include "game/core/MainScript.h"

namespace game {

void MainScript::Update() {
    if (!levelLoadingDone) return;
    MenuSystemUpdate();
    if (bGamePaused || bGameComplete) return;
    if (curScreen == Parda::InGame) DetermineBallStand();
}

}  // namespace game
