/*
 * Drives one object ball: every physics step goes to the motion step shared with the cue ball, and
 * a contact with a ball or a table edge may become a click or a thud. Awake has to run first,
 * since the step and the contacts use the body and the look it stores. The volume is decided in
 * ContactSounds and the controller plays it.
 */
#include "game/physics/BallScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainScript.h"
#include "game/physics/BallMotion.h"
#include "game/physics/ColliderTags.h"
#include "game/physics/ContactSounds.h"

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

void BallScript::OnCollisionEnter(const engine::Collision& collision) {
    // Without a contact point there is no normal to judge the angle by.
    if (!mSC || collision.contactCount == 0) return;
    const engine::Collider& other = *collision.collider;
    const engine::Vec3& normal = collision.points[0].normal;
    if (other.CompareTag(tags::kBall)) {
        // Something hit that has no rigidbody counts as standing still.
        const float otherSpeed = collision.rigidbody ? glm::length(collision.rigidbody->velocity()) : 0.0f;
        if (const auto volume =
                ObjectBallClick(collision.velocity, normal, glm::length(body_->velocity()), otherSpeed))
            mSC->PlayBallHitSound(*volume);
    } else if (tags::IsTableEdge(other)) {
        if (const auto volume = RailThud(collision.velocity, normal))
            mSC->PlayRailHitSound(transform().position(), *volume);
    }
}

}  // namespace game
