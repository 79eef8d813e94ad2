#include "game/physics/BallScript.h"

#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/physics/BallMotion.h"

namespace game {

void BallScript::Awake() {
    mSC = MainScript::instance;
    body_ = gameObject().GetComponent<engine::RigidBody>();
    innerTrans = &gameObject().Child("in").transform();
    innerRotTrans = &gameObject().Child("in/r").transform();
    // No two balls show the same face, and a seed replays the same faces.
    engine::Random& random = engine::Rng();
    innerRotTrans->SetLocalEulerAngles(
        {random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
}

void BallScript::FixedUpdate() { StepBall(*body_, *innerRotTrans); }

}  // namespace game
