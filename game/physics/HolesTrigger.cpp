#include "game/physics/HolesTrigger.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/platform/Engine.h"
#include "game/core/MainScript.h"

namespace game {

void HolesTrigger::Awake() {
    const engine::GameObject* controller = engine::Scenes().TryFind(MainScript::MSN);
    mSC = controller ? controller->GetComponent<MainScript>() : nullptr;
}

void HolesTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!mSC || !other.CompareTag("ballTag")) return;
    // The sound volume plays the drop once the sound operations exist; until then it reports nothing.
    if (onlyForSound) return;
    mSC->HolesTriggerOnEnter(std::stoi(other.name()));
}

}  // namespace game
