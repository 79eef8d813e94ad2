// Advertising, the rating prompt, the tracking prompt and the promotion picture. There is no advertising SDK,
// rating prompt or promotion service here yet, and the desktop has no tracking prompt.
#include "game/core/MainScript.h"

namespace game {

void MainScript::AdMobInit() {}

void MainScript::RateGameInit() {}

void MainScript::RequestTrackingPermission() {}

void MainScript::ShowLoadedPromoImage() {}

}  // namespace game
