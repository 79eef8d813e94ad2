#pragma once
// A control that acts when tapped: a press and a release over the same button, while it is
// interactable. Sliding off before lifting the finger is the player's way to change their mind.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
