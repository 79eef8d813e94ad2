#include "game/online/GDPRScript.h"

namespace game {

engine::Routine GDPRScript::GetGDPRApplicable() { co_return; }

}  // namespace game
