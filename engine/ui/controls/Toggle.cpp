#include "engine/ui/controls/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

// The mark may be given after the state was set, so each frame keeps it in step.
void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowMark();
}

void Toggle::ShowMark() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine
