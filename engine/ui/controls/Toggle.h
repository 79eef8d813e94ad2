#pragma once
// A switch that a tap turns on or off, showing its mark while on. Code that sets it to match a
// stored setting uses SetIsOnWithoutNotify, so restoring a value is not taken for the player's
// choice.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public PointerClickHandler {
public:
    // The mark shown while on (a check or a filled knob); drawn only then.
    Graphic* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& event) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowMark();

    bool isOn_ = false;
};

}  // namespace engine
