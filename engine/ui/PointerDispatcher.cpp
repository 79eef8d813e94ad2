/*
 * Turns the frame's touches and wheel into calls on UI handlers. Process first drops presses whose
 * finger is gone, then walks the touches: Begin stores a Press with the handlers found above the
 * raycast hit, and Drag and End send to those stored handlers, wherever the pointer is by then.
 * ForgetOwner can null a stored handler at any point, even from inside a callback, so code that
 * uses a press must accept null.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

template <typename Handler>
Component* FirstHandlerOn(const GameObject& object) {
    for (const auto& component : object.components()) {
        // The handler interfaces do not derive from Component, so this is a cross-cast that
        // succeeds only when the concrete class inherits both.
        if (dynamic_cast<Handler*>(component.get())) return component.get();
    }
    return nullptr;
}

// The handler on the nearest object from `from` up through its parents.
template <typename Handler>
Component* NearestHandler(GameObject* from) {
    for (GameObject* object = from; object; object = object->parent()) {
        if (Component* handler = FirstHandlerOn<Handler>(*object)) return handler;
    }
    return nullptr;
}

// Every handler on the object hears the event. Indexes, not iterators: a handler may add components.
template <typename Handler, typename Call>
void SendToObjectOf(const Component* handler, Call call) {
    // Null means no handler was found at the press or its component has since gone; the event is
    // then dropped.
    if (!handler) return;
    const GameObject& object = handler->gameObject();
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (auto* match = dynamic_cast<Handler*>(object.components()[i].get())) call(*match);
    }
}

bool SameObject(const Component* a, const Component* b) {
    return a && b && &a->gameObject() == &b->gameObject();
}

}  // namespace

void PointerDispatcher::Process(Input& input, const Raycaster& raycast) {
    DropPressesOfLiftedFingers(input);
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            Begin(input, touch, raycast);
            continue;
        }
        // No press means the touch began off the UI, so it stays with the game even if it later
        // slides over a graphic.
        if (!Find(touch.fingerId)) continue;
        // Taken before the phase is looked at, so a finger that rests without moving is still kept
        // from the game.
        input.TakeTouchForUI(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Moved:
                Drag(touch, raycast);
                break;
            case TouchPhase::Ended:
                End(touch, raycast, true);
                break;
            case TouchPhase::Canceled:
                End(touch, raycast, false);
                break;
            default:
                break;
        }
    }
    Wheel(input, raycast);
}

void PointerDispatcher::Wheel(Input& input, const Raycaster& raycast) {
    if (input.mouseScrollDelta() == Vec2(0.0f)) return;
    GameObject* hit = raycast(input.mousePosition());
    const Component* handler = NearestHandler<ScrollHandler>(hit);
    if (!handler) return;
    // Taken only once a scroll handler is found: over a graphic with none above it, the wheel is
    // left to the game.
    input.TakeScrollForUI();
    PointerEventData event;
    event.position = input.mousePosition();
    event.pressPosition = event.position;
    event.pointerCurrentRaycast = hit;
    event.scrollDelta = input.mouseScrollDelta();
    SendToObjectOf<ScrollHandler>(handler, [&event](auto& scroll) { scroll.OnScroll(event); });
}

void PointerDispatcher::Begin(Input& input, const Touch& touch, const Raycaster& raycast) {
    // A finger id can come round again; an old press under it would be found first by Find and
    // receive the new touch's events.
    std::erase_if(presses_, [&touch](const Press& press) { return press.fingerId == touch.fingerId; });
    GameObject* hit = raycast(touch.position);
    // Comes before the early return so that a press on empty space also clears the selection.
    ClearSelectionUnlessOn(hit);
    if (!hit) return;

    Press press{touch.fingerId, touch.position};
    press.pressed = NearestHandler<PointerDownHandler>(hit);
    press.clickHandler = NearestHandler<PointerClickHandler>(hit);
    // With only a click handler there, its object still counts as pressed, so it can hear the
    // pointer-up and is reported as pointerPress.
    if (!press.pressed) press.pressed = press.clickHandler;
    press.dragHandler = NearestHandler<DragHandler>(hit);
    presses_.push_back(press);
    // Taken even if no handler was found: a plain raycast target still blocks the game from the
    // touch.
    input.TakeTouchForUI(touch.fingerId);

    const PointerEventData event = EventData(press, touch, raycast);
    SendToObjectOf<PointerDownHandler>(press.pressed,
                                       [&event](auto& handler) { handler.OnPointerDown(event); });
}

void PointerDispatcher::Drag(const Touch& touch, const Raycaster& raycast) {
    // Process has already checked that this finger has a press, so Find cannot return null here.
    const Press& press = *Find(touch.fingerId);
    const PointerEventData event = EventData(press, touch, raycast);
    SendToObjectOf<DragHandler>(press.dragHandler, [&event](auto& handler) { handler.OnDrag(event); });
}

void PointerDispatcher::End(const Touch& touch, const Raycaster& raycast, bool canClick) {
    const PointerEventData up = EventData(*Find(touch.fingerId), touch, raycast);
    SendToObjectOf<PointerUpHandler>(Find(touch.fingerId)->pressed,
                                     [&up](auto& handler) { handler.OnPointerUp(up); });
    // Looked up again: what the pointer-up did may have taken components away.
    if (const Press* press = Find(touch.fingerId); press && canClick)
        ClickIfReleasedOver(*press, touch, raycast);
    std::erase_if(presses_, [&touch](const Press& p) { return p.fingerId == touch.fingerId; });
}

void PointerDispatcher::ClickIfReleasedOver(const Press& press, const Touch& touch,
                                            const Raycaster& raycast) {
    // Cast again rather than reuse the pointer-up's cast: a control takes back its pressed look (a
    // smaller size) on the pointer-up, and a release at its very edge still counts.
    const PointerEventData release = EventData(press, touch, raycast);
    // Compares objects, not the hit graphics: pressed on a button's label and released on its
    // icon, both searches climb to the same button and it clicks. A click handler that has gone is
    // null, which matches nothing.
    if (!SameObject(NearestHandler<PointerClickHandler>(release.pointerCurrentRaycast), press.clickHandler))
        return;
    SendToObjectOf<PointerClickHandler>(press.clickHandler,
                                        [&release](auto& handler) { handler.OnPointerClick(release); });
}

PointerEventData PointerDispatcher::EventData(const Press& press, const Touch& touch,
                                              const Raycaster& raycast) const {
    PointerEventData event;
    event.fingerId = touch.fingerId;
    event.position = touch.position;
    event.delta = touch.deltaPosition;
    event.pressPosition = press.pressPosition;
    event.pointerPress = press.pressed ? &press.pressed->gameObject() : nullptr;
    event.pointerCurrentRaycast = raycast(touch.position);
    return event;
}

void PointerDispatcher::ClearSelectionUnlessOn(const GameObject* hit) {
    if (!selected_) return;
    // A hit on a child keeps the selection, so pressing the text inside a selected field does not
    // unselect it.
    if (hit && (hit == selected_ || hit->IsDescendantOf(*selected_))) return;
    SetSelectedGameObject(nullptr);
}

void PointerDispatcher::DropPressesOfLiftedFingers(const Input& input) {
    // For a finger that vanished from the list without an Ended or Canceled phase; its press goes
    // silently, with no pointer-up or click.
    std::erase_if(presses_, [&input](const Press& press) {
        for (int i = 0; i < input.touchCount(); ++i) {
            if (input.GetTouch(i).fingerId == press.fingerId) return false;
        }
        return true;
    });
}

// The pointer reaches into presses_, so it holds only until a press is added or erased.
PointerDispatcher::Press* PointerDispatcher::Find(int fingerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [fingerId](const Press& press) { return press.fingerId == fingerId; });
    return it == presses_.end() ? nullptr : &*it;
}

void PointerDispatcher::SetSelectedGameObject(GameObject* object) {
    if (object && object->components().empty()) {
        LogError("UI: \"" + object->Path() + "\" has no components and cannot be selected");
        object = nullptr;
    }
    selected_ = object;
    // ForgetOwner is told of components, not objects, so the first component stands in for the
    // selected object.
    selectedKeeper_ = object ? object->components().front().get() : nullptr;
}

void PointerDispatcher::ForgetOwner(const void* owner) {
    for (Press& press : presses_) {
        for (Component** held : {&press.pressed, &press.clickHandler, &press.dragHandler}) {
            // Compared by address: the owner must be passed as its Component pointer, since
            // another base of the same object may lie at a different address.
            if (*held == owner) *held = nullptr;
        }
    }
    // Also clears the selection when just this component is removed and the object itself lives
    // on.
    if (selectedKeeper_ == owner) SetSelectedGameObject(nullptr);
}

}  // namespace engine
