#include "game/physics/BallMotion.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "game/core/SharedConstants.h"

namespace game {

using C = SharedConstants;

float RollingResistanceFactor(float speed) {
    if (speed > C::BALL_STOPPER_CHECK_A) return C::BALL_STOPPER_A;
    if (speed > C::BALL_STOPPER_CHECK_B) return C::BALL_STOPPER_B;
    if (speed > 0.0f) return C::BALL_STOPPER_C;
    return 1.0f;
}

DampedVelocity Damp(const engine::Vec3& velocity) {
    const float factor = RollingResistanceFactor(glm::length(velocity));
    const engine::Vec3 damped = velocity * factor;
    const bool standing = factor == C::BALL_STOPPER_C && glm::length(damped) < C::BALL_STANDING_VEL;
    return {standing ? engine::Vec3(0.0f) : damped, factor};
}

std::optional<engine::Vec3> RollDegrees(const engine::Vec3& velocity) {
    if (glm::length(velocity) <= C::BALL_STANDING_VEL) return std::nullopt;
    return engine::Vec3{C::BALL_ROT_SPEED * velocity.z, 0.0f, -C::BALL_ROT_SPEED * velocity.x};
}

engine::Vec3 HeldToTheCloth(const engine::Vec3& velocity, float height) {
    const bool rising = velocity.y > 0.0f && height >= C::CUEBALL_START_POS.y;
    return rising ? engine::Vec3{velocity.x, 0.0f, velocity.z} : velocity;
}

float StepBall(engine::RigidBody& body, engine::Transform& look) {
    if (body.isKinematic()) return 1.0f;
    const engine::Vec3 velocity = body.velocity();
    const DampedVelocity damped = Damp(HeldToTheCloth(velocity, body.transform().position().y));
    // A ball at rest is not touched, so that a still table stays still and costs no physics step.
    if (damped.velocity != velocity) body.SetVelocity(damped.velocity);
    if (const auto roll = RollDegrees(damped.velocity)) look.Rotate(*roll, engine::Space::World);
    // On the cloth the height is frozen and the force could do nothing; only a released ball needs it.
    if (!(body.constraints() & engine::kFreezePositionY))
        body.AddForce({0.0f, C::HOLE_GRAVITY_FORCE, 0.0f}, engine::ForceMode::Force);
    return damped.factor;
}

}  // namespace game
