#pragma once
// The game's class-wide fields back to their values at launch, for a second game started in the
// same process (the tests start many): nothing of one run may leak into the next.
namespace game {

void ResetClassWideState();

}  // namespace game
