#pragma once
// A value picked along a track by pressing and dragging. The fill and the handle are laid out from
// the value in their parents' rectangles: the fill stretches from the track's start to the value
// and shows nothing at the start, the handle stands at the value. A press jumps the value to the
// pointer and a drag follows it. The range may start below zero (a power meter resting just below
// its empty mark) and may be stepped in whole numbers.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
public:
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    // Where the track starts and ends; the value grows from minValue to maxValue that way.
    SliderDirection direction = SliderDirection::LeftToRight;
    // Told of every change of the value, by the player or by SetValue, never of a value set again.
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Each keeps the value within the new rule, telling the listeners if that changes it.
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetWholeNumbers(bool wholeNumbers);

    float value() const { return value_; }
    // Clamped to the range, and rounded to a whole number when the slider steps in them.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range, 0 at minValue; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Set(float value, bool notify);
    float Constrained(float value) const;
    // Fill and handle placed for the current value.
    void LayOut() const;
    void FollowPointer(const PointerEventData& event);
    // 0 for a horizontal track, 1 for a vertical one.
    int axis() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
