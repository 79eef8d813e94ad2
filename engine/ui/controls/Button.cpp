/*
 * Raises onClick for a click, provided the button is interactable at that moment.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
