/*
 * Stateless arithmetic for adverts; a gap exactly equal to the minimum is not yet due.
 */
#include "game/online/AdRules.h"

#include <algorithm>

namespace game {

bool InterstitialDue(double now, double lastShown, double minimumGap) { return now - lastShown > minimumGap; }

float AdVolume(float musicVolume) { return std::clamp(musicVolume * 0.51f, 0.2f, 1.0f); }

}  // namespace game
