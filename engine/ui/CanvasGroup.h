#pragma once
// Settings for a whole subtree of UI: an opacity multiplied into everything drawn below it (groups
// below multiply in turn), whether the pointer can land on anything below it, and whether the
// controls below answer. Only enabled groups on active objects count.
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    // False lets the pointer through every graphic below, to what lies under the group.
    bool blocksRaycasts = true;
    // False makes the controls below show and act as disabled.
    bool interactable = true;
};

// What the live groups on one object do together (an object may carry more than one).
struct GroupEffect {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};
GroupEffect GroupEffectOn(const GameObject& object);

// False when a group on the object or above it is not interactable: what controls ask.
bool IsInteractableInHierarchy(const GameObject& object);

}  // namespace engine
