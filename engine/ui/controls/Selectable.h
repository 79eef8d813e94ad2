#pragma once
// The base of every control: whether it answers the pointer, and the state it shows on its target
// graphic (normal, pressed while the pointer is held on it, disabled when not interactable here or
// under a group that is not). The look is applied over the graphic's own colour and scale; when
// other code changes either, that becomes the new resting look.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/controls/SelectableLook.h"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // The graphic that shows the state; none leaves the control without a visible state.
    Graphic* targetGraphic = nullptr;
    SelectableLook look;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, and under no group that turns interaction off.
    bool IsInteractable() const;
    SelectionState currentState() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    void LateUpdate() override { ApplyLook(); }
    void OnEnable() override { ApplyLook(); }
    void OnDisable() override;

protected:
    // Shows the current state on the target graphic at once.
    void ApplyLook();

private:
    void ShowState(SelectionState state);

    bool interactable_ = true;
    bool pressed_ = false;
    // What the look was applied over, and what it left, to notice changes made by others.
    Vec4 restingColour_{1.0f};
    Vec4 appliedColour_{1.0f};
    Vec3 restingScale_{1.0f};
    Vec3 appliedScale_{1.0f};
    const Graphic* styled_ = nullptr;
};

}  // namespace engine
