#include "game/physics/CueBallScript.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"

namespace game {

void CueBallScript::Awake() {
    mSC = MainScript::instance;
    collider_ = gameObject().GetComponent<engine::Collider>();
}

// A pocketed cue ball lies in its cup until the settlement puts it back and clears cueBallPotted;
// meanwhile it must neither be knocked about by balls dropping in after it nor touch anything. A
// cue ball in hand touches nothing either: placed by a pocket's mouth, no pull may take it.
void CueBallScript::FixedUpdate() {
    if (mSC) collider_->SetEnabled(!mSC->cueBallPotted && !mSC->bBallInHand);
}

void CueBallScript::OnCollisionEnter(const engine::Collision& collision) {
    if (mSC) mSC->OnCueBallCollisionEnter(collision);
}

void CueBallScript::OnTriggerEnter(engine::Collider& other) {
    if (mSC) mSC->OnCueBallTriggerEnter(other);
}

}  // namespace game
