/*
 * Keeps a value between two limits and shows it through the anchors of a fill and a handle. A
 * press or drag becomes a fraction along the track, which SetNormalizedValue maps onto the range.
 * Set constrains the value, lays out the parts and only then notifies, so listeners find the
 * slider already up to date.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScreenPoint.h"

namespace engine {

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    // Sets the value again to bring it within the new range; listeners are told only if that moves
    // it.
    Set(value_, true);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    // Works for a minimum above the maximum too: 3 in a range from 10 to 0 gives -7 / -10 = 0.7.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The base sets the pressed flag only while the control is interactable, so no further check
    // is needed here.
    if (isPressed()) FollowPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    // A group above can turn interaction off in the middle of a drag while the pressed flag stays
    // set.
    if (isPressed() && IsInteractable()) FollowPointer(event);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    LayOut();
}

// The track's size may change with the screen, so the fill and handle are placed again each frame.
void Slider::LateUpdate() {
    Selectable::LateUpdate();
    LayOut();
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrained(value);
    const bool changed = constrained != value_;
    value_ = constrained;
    LayOut();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::Constrained(float value) const {
    // std::clamp needs its bounds in order, and the limits may be crossed, if only between setting
    // one and the other.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::LayOut() const {
    const int along = axis();
    const float fraction = normalizedValue();
    if (fillRect) {
        Vec2 anchorMin(0.0f), anchorMax(1.0f);
        if (reversed()) {
            // At a fraction of 0.25 a reversed fill spans 0.75 to 1 of its parent, and a plain one
            // 0 to 0.25.
            anchorMin[along] = 1.0f - fraction;
        } else {
            anchorMax[along] = fraction;
        }
        fillRect->anchorMin = anchorMin;
        fillRect->anchorMax = anchorMax;
        // An empty fill would still draw its padding and rounded ends: at the start it is hidden.
        if (auto* fill = fillRect->gameObject().GetComponent<Graphic>()) fill->SetEnabled(fraction > 0.0f);
    }
    if (handleRect) {
        Vec2 anchorMin(0.0f), anchorMax(1.0f);
        // Both anchors meet at one point along the track, while across it they span the whole
        // parent.
        anchorMin[along] = anchorMax[along] = reversed() ? 1.0f - fraction : fraction;
        handleRect->anchorMin = anchorMin;
        handleRect->anchorMax = anchorMax;
    }
}

void Slider::FollowPointer(const PointerEventData& event) {
    // The handle and fill are anchored within their parent, so measuring the pointer there keeps
    // them under the finger; the slider's own rectangle is the last resort.
    const RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track && fillRect) track = fillRect->parentRect();
    if (!track) track = gameObject().GetComponent<RectTransform>();
    if (!track) return;
    const Rect area = track->rect();
    const int along = axis();
    // A track without length would mean dividing by zero.
    if (area.size()[along] <= 0.0f) return;
    const Vec2 local = ScreenPointToLocal(*track, event.position);
    // On a track from -50 to 50, a touch at 25 gives 75 / 100 = 0.75, or 0.25 once reversed.
    const float fraction = std::clamp((local[along] - area.min[along]) / area.size()[along], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

// The result indexes a Vec2: 0 for x, 1 for y.
int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace engine
