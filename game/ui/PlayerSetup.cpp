// Player setup: cues, avatars, the options screen and the on-screen keyboard. Only the red count is taken
// from the save record yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::SelectCueInit() {}

void MainScript::AvatarsInit() {}

void MainScript::EnterNameInit() {
    // The saved index was checked on loading, so it names one of the counts.
    snookerRedCountVal = snookerRedCountArray[static_cast<std::size_t>(SaveSystem::saveData.snkrRedSelected)];
}

void MainScript::KeyboardInit() {}

}  // namespace game
