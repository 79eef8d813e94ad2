/*
 * Frees a ball that enters the volume to fall, then carries out the pull that PocketPullFor
 * chooses from the volume's number and the ball's place and speed.
 */
#include "game/physics/EachHolesForce.h"

#include <string>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "game/physics/ColliderTags.h"
#include "game/physics/PocketPull.h"

namespace game {
namespace {

constexpr std::string_view kVolumeNamePrefix = "Capsule";

bool IsPulled(const engine::Collider& other) {
    return other.CompareTag(tags::kBall) || other.name() == tags::kCueBallName;
}

}  // namespace

void EachHolesForce::Awake() {
    thisPosition = transform().position();
    // "Capsule4" gives 4; a name with no number after the prefix makes std::stoi throw.
    tTN = std::stoi(gameObject().name().substr(kVolumeNamePrefix.size()));
}

void EachHolesForce::OnTriggerEnter(engine::Collider& other) {
    if (!IsPulled(other)) return;
    targetRB = other.attachedRigidbody();
    // Clears the vertical freeze alone and keeps the other constraints. It comes before the switch
    // because Release does nothing more.
    targetRB->SetConstraints(targetRB->constraints() & ~engine::kFreezePositionY);
    const PocketPull pull =
        PocketPullFor(tTN, thisPosition, other.transform().position(), targetRB->velocity());
    switch (pull.kind) {
        case PocketPull::Kind::Release:
            break;
        case PocketPull::Kind::Redirect:
            targetRB->SetVelocity(pull.value);
            break;
        case PocketPull::Kind::Impulse:
            targetRB->AddForce(pull.value, engine::ForceMode::Impulse);
            break;
    }
}

}  // namespace game
