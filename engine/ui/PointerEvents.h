#pragma once
// What a UI element hears from the pointer. A component takes an event by deriving from its
// handler. The topmost raycast target under the pointer is found first; each event then goes to
// the nearest object, from that target up through its parents, with a component that handles it.
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int fingerId = 0;
    // Window pixels, origin at the bottom left.
    Vec2 position{0.0f};
    // Pixels moved since the previous frame.
    Vec2 delta{0.0f};
    // Where the pointer went down, in pixels.
    Vec2 pressPosition{0.0f};
    // The object that took the pointer-down of this press (nullptr while no object did).
    GameObject* pointerPress = nullptr;
    // The topmost raycast target under the pointer now (nullptr: none).
    GameObject* pointerCurrentRaycast = nullptr;
    // Wheel notches of a scroll event; y > 0 is the wheel turned away from the player.
    Vec2 scrollDelta{0.0f};
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the object that took the pointer-down, wherever the pointer is lifted.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Sent when the pointer is lifted over the same handler that took its pointer-down.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Sent each frame the pointer moves while down, to the nearest drag handler above the object the
// press landed on.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

// Sent when the mouse wheel turns with the pointer over the element: to the nearest scroll handler
// above the topmost raycast target there, which then has the wheel for that frame (it does not zoom).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

}  // namespace engine
