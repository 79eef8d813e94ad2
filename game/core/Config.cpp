/*
 * Holds the single definitions of constants the header only declares.
 */
#include "game/core/Config.h"

namespace game {

const char* const Config::APP_VERSION = "1.24";
const char* const Config::UPDT_DT = "23 May 2023";
const int Config::THIS_GAME_ID = 16;

}  // namespace game
