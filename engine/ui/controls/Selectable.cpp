/*
 * Derives a state from the control's own flag, the groups above it and the pressed flag, then
 * writes the matching colour and scale to the target graphic. The state is shown again each
 * LateUpdate, so a change in a group above appears without a call here.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Otherwise the control would show as pressed once it became interactable again.
    if (!interactable) pressed_ = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const { return interactable_ && IsInteractableInHierarchy(gameObject()); }

SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ShowState(SelectionState::Normal);
}

void Selectable::ApplyLook() { ShowState(currentState()); }

void Selectable::ShowState(SelectionState state) {
    if (!targetGraphic) return;
    Transform& transform = targetGraphic->transform();
    // A value other than the one last written came from elsewhere and becomes the resting one.
    // Without this check the tint would compound: 0.5 pressed to 0.4 would become 0.32 a frame
    // later.
    if (styled_ != targetGraphic || targetGraphic->color != appliedColour_)
        restingColour_ = targetGraphic->color;
    if (styled_ != targetGraphic || transform.localScale != appliedScale_)
        restingScale_ = transform.localScale;
    styled_ = targetGraphic;
    appliedColour_ = targetGraphic->color = look.Tint(restingColour_, state);
    appliedScale_ = transform.localScale = restingScale_ * look.Scale(state);
}

}  // namespace engine
