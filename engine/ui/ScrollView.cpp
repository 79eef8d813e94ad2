/*
 * Scrolls by changing the content's anchored position, which is the one record of how far it has
 * scrolled; offset, range and normalized position are worked out from the rectangles on each call.
 * Drag, wheel and SetNormalizedPosition first move the content freely, then KeepContentInView
 * pulls it back within range, lays out the handle and reports a changed position. LateUpdate runs
 * that last step too, so a new content size is caught without a scroll.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The object must carry a RectTransform; the result is dereferenced unchecked.
RectTransform& ScrollView::view() const { return *gameObject().GetComponent<RectTransform>(); }

RectTransform& ScrollView::Content() const {
    // Its anchored position is what moves it, so it must be in the window's own space.
    if (!content || content->gameObject().parent() != &gameObject())
        FailFast("UI: the scroll view \"" + gameObject().Path() + "\" needs its content as a child");
    return *content;
}

Rect ScrollView::ContentBounds() const {
    // An identity map makes the window's own space stand in for the canvas, so the bounds come out
    // comparable with its rectangle, and the content's scale and rotation count in them.
    const RectPlacement viewSpace{view().rect(), Mat3(1.0f)};
    const RectPlacement placed = Content().PlaceUnder(&viewSpace);
    return MappedBounds(placed.localToCanvas, placed.rect);
}

Vec2 ScrollView::scrollRange() const {
    const Vec2 beyond = glm::max(ContentBounds().size() - view().rect().size(), Vec2(0.0f));
    return {horizontal ? beyond.x : 0.0f, vertical ? beyond.y : 0.0f};
}

Vec2 ScrollView::Offset() const {
    const Rect bounds = ContentBounds();
    const Rect window = view().rect();
    // In a window 200 high with its top at 100, content 500 high whose top stands at 160 has an
    // offset of 60 out of a range of 300, which normalizedPosition() turns into 1 - 60 / 300 =
    // 0.8.
    return {window.min.x - bounds.min.x, bounds.max.y - window.max.y};
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 range = scrollRange();
    const Vec2 offset = Offset();
    return {range.x > 0.0f ? std::clamp(offset.x / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0.0f ? 1.0f - std::clamp(offset.y / range.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Vec2 range = scrollRange();
    const Vec2 wanted(std::clamp(position.x, 0.0f, 1.0f) * range.x,
                      (1.0f - std::clamp(position.y, 0.0f, 1.0f)) * range.y);
    const Vec2 offset = Offset();
    // The offset grows as the content moves left and up.
    Move({horizontal ? offset.x - wanted.x : 0.0f, vertical ? wanted.y - offset.y : 0.0f});
    KeepContentInView();
}

void ScrollView::ScrollBy(Vec2 offset) {
    Move({horizontal ? offset.x : 0.0f, vertical ? offset.y : 0.0f});
    KeepContentInView();
}

void ScrollView::KeepContentInView() {
    const Vec2 range = scrollRange();
    const Vec2 offset = Offset();
    // An offset of 340 in a range of 300 is kept at 300, and the content moves down by 40.
    const Vec2 kept = glm::clamp(offset, Vec2(0.0f), range);
    Move({horizontal ? offset.x - kept.x : 0.0f, vertical ? kept.y - offset.y : 0.0f});
    // Both calls read the position afresh, so they must follow the move.
    LayOutHandle();
    TellIfMoved();
}

void ScrollView::LayOutHandle() const {
    if (!verticalHandle) return;
    const float range = scrollRange().y;
    verticalHandle->gameObject().SetActive(range > 0.0f);
    if (range <= 0.0f) return;
    const float window = view().rect().height();
    // A window of 200 with a range of 300 shows 0.4 of the content; at position 0.8 the handle
    // runs from 0.6 * 0.8 = 0.48 to 0.88 of the track.
    const float shown = window / (window + range);
    const float bottom = (1.0f - shown) * verticalNormalizedPosition();
    verticalHandle->anchorMin = {0.0f, bottom};
    verticalHandle->anchorMax = {1.0f, bottom + shown};
    // No size beyond the anchors and no shift from them, so the anchors alone place the handle.
    verticalHandle->sizeDelta = Vec2(0.0f);
    verticalHandle->anchoredPosition = Vec2(0.0f);
}

void ScrollView::Move(Vec2 by) { Content().anchoredPosition += by; }

void ScrollView::TellIfMoved() {
    const Vec2 now = normalizedPosition();
    if (now == reported_) return;
    // Stored before the call, so a listener that scrolls this view compares with the new value and
    // does not set off the same report again.
    reported_ = now;
    onValueChanged.Invoke(now);
}

void ScrollView::OnDrag(const PointerEventData& event) {
    const Canvas* canvas = CanvasOf(gameObject());
    if (!canvas) return;
    // The finger's movement in the window's own units: the content stays under it.
    const Mat3 toCanvas = view().localToCanvasMatrix();
    const Vec2 inCanvas = event.delta / canvas->scaleFactor();
    // The 2x2 part leaves out translation, because a movement has a direction and length but no
    // place.
    ScrollBy(glm::inverse(glm::mat2(toCanvas)) * inCanvas);
}

void ScrollView::OnScroll(const PointerEventData& event) {
    // The wheel turned away shows what lies above, as a page does.
    ScrollBy(Vec2(-event.scrollDelta.x, -event.scrollDelta.y) * wheelStep);
}

}  // namespace engine
