// Putting the balls of a frame on the table and taking them off again.
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"

namespace game {

void MainScript::ActivateBalls(bool v) {
    if (!v) {
        for (Ball& ball : balls) ball.gObj->SetActive(false);
        ClearAllPottedBallsUI();
        return;
    }
    for (int a = 0; a < T_SB_COUNT; ++a) {
        Ball& ball = balls[a];
        // The reds beyond the frame's count stay off: every way to a game passes through the main
        // menu, which took them off.
        const bool inThisFrame = a >= kRedBallCount || a < snookerRedCountVal;
        if (inThisFrame && !ball.gObj->activeSelf()) ball.gObj->SetActive(true);
        ball.trans->SetPosition(balls[snkrPSA[a]].startPos);
        ball.rb->SetVelocity(engine::Vec3(0.0f));
        ball.rb->SetConstraints(ball.rb->constraints() | engine::kFreezePositionY);
    }
    ClearAllPottedBallsUI();
}

}  // namespace game
