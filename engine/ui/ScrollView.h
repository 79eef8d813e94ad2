#pragma once
// A window onto content larger than itself: a list of rows, a page of text. It sits on the
// window's element (which should carry a RectMask, so the content shows only inside, and a graphic,
// so touches between the rows still land on it); `content` is a child of that element and is moved
// within it. A drag moves the content with the finger and the mouse wheel by `wheelStep` a notch,
// never further than its edges: content taller than the window stops with its top at the window's
// top or its bottom at the window's bottom, content that fits stays at the top (wide content
// likewise, from the left). Content that grows or shrinks is brought back within those bounds
// each frame. An optional handle shows where the window is along the content's height.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    // Canvas units the content moves for one notch of the wheel.
    float wheelStep = 60.0f;
    // Laid out along its parent (a track beside the window) as the window lies along the content:
    // as long a share of the track as the window shows of the content, as far down it as the window
    // has scrolled. Shown only while there is something to scroll up and down.
    RectTransform* verticalHandle = nullptr;
    // Every change of normalizedPosition, by the player or by code.
    UiEvent<Vec2> onValueChanged;

    // How far the content has scrolled, 0 to 1 on each axis: x from 0 at its left edge, y from 1 at
    // its top (where a list starts) to 0 at its bottom. Content that fits reads 0 across and 1 up.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    // How much of the content lies beyond the window on each axis that scrolls (0 on the others), in
    // the window's canvas units: how far it can scroll.
    Vec2 scrollRange() const;
    // Moves the content by `offset` (the window's canvas units, y up) on the axes that scroll, as far
    // as its edges allow.
    void ScrollBy(Vec2 offset);
    // Brings the content back within its bounds now, after it changed size (done each frame anyway).
    void KeepContentInView();

    void OnDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void LateUpdate() override { KeepContentInView(); }

private:
    RectTransform& view() const;
    RectTransform& Content() const;
    // The content's upright bounds in the window's own space.
    Rect ContentBounds() const;
    // How far the content stands from its resting place (top left): 0 to scrollRange() when inside.
    Vec2 Offset() const;
    void Move(Vec2 by);
    void TellIfMoved();
    void LayOutHandle() const;

    Vec2 reported_{0.0f, 1.0f};
};

}  // namespace engine
