// Settings. Only the music's level is set up yet.
#include "game/core/MainScript.h"

namespace game {

void MainScript::SettingsInit() { SetMusicVol(MUSIC_VOL_MULTIPLIER_MENU); }

}  // namespace game
