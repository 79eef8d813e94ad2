// TEMPORARY: stand-ins for operations that the cue, sound and camera work defines, so the game flow
// builds before they land. Whoever brings the real one deletes its stand-in here and in the TEMPORARY
// group of MainScript.h.
#include "game/core/MainScript.h"

namespace game {

void MainScript::HideBottomBlinkingText() {}

}  // namespace game
