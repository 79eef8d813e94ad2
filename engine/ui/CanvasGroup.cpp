/*
 * Combines the groups on one object, then walks up the parents to decide whether a control
 * answers.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

GroupEffect GroupEffectOn(const GameObject& object) {
    GroupEffect effect;
    for (const auto& component : object.components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->isActiveAndEnabled()) continue;
        // Alphas multiply, so 0.5 and 0.5 give 0.25, while one false flag is enough to switch the
        // whole object off. No live group leaves the neutral defaults.
        effect.alpha *= group->alpha;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        effect.interactable = effect.interactable && group->interactable;
    }
    return effect;
}

bool IsInteractableInHierarchy(const GameObject& object) {
    for (const GameObject* node = &object; node; node = node->parent()) {
        if (!GroupEffectOn(*node).interactable) return false;
    }
    return true;
}

}  // namespace engine
