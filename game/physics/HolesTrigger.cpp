/*
 * Passes object balls entering a pocket volume to the controller, either as a sound cue or as a
 * ball number.
 */
#include "game/physics/HolesTrigger.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/platform/Engine.h"
#include "game/core/MainScript.h"
#include "game/physics/ColliderTags.h"

namespace game {

void HolesTrigger::Awake() {
    const engine::GameObject* controller = engine::Scenes().TryFind(MainScript::MSN);
    mSC = controller ? controller->GetComponent<MainScript>() : nullptr;
}

void HolesTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!mSC || !other.CompareTag(tags::kBall)) return;
    if (onlyForSound) {
        mSC->HolesSoundTriggerOnEnter();
        return;
    }
    // The ball's collider must be named by its number, or std::stoi throws.
    mSC->HolesTriggerOnEnter(std::stoi(other.name()));
}

}  // namespace game
