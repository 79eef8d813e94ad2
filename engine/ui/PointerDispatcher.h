#pragma once
// The UI's side of every touch. A touch that begins on a raycast target is the UI's for its whole
// life (marked taken every frame, so the game does not also aim with it) and is a press: the
// pointer-down goes to the nearest down handler above the target (else the nearest click handler),
// movement goes to the nearest drag handler, the release sends pointer-up to what took the press
// and a click if the pointer is still over the click handler it went down on. A cancelled touch
// sends pointer-up and no click. The wheel goes to the nearest scroll handler above what the mouse
// is over, which takes it from the game for the frame. The press keeps the components it reached, never bare
// objects, so a component that goes mid-press is simply dropped from it.
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Component;
class GameObject;
class Input;
struct Touch;

class PointerDispatcher {
public:
    // The topmost raycast target under a point in window pixels, or nullptr.
    using Raycaster = std::function<GameObject*(Vec2)>;

    // This frame's touches, in the order their fingers came down, then its wheel.
    void Process(Input& input, const Raycaster& raycast);

    // The object that has the keyboard focus (an input field), or nullptr. A press anywhere except
    // on it or its children clears it. An object with no components cannot be selected: nothing
    // would tell the UI it went.
    GameObject* selectedGameObject() const { return selected_; }
    void SetSelectedGameObject(GameObject* object);

    // A component is going: the UI lets go of it.
    void ForgetOwner(const void* owner);

private:
    struct Press {
        int fingerId = 0;
        Vec2 pressPosition{0.0f};
        // What took the pointer-down (its object hears pointer-up), the click handler it went down
        // on and the drag handler above it; nullptr where there was none or it has gone.
        Component* pressed = nullptr;
        Component* clickHandler = nullptr;
        Component* dragHandler = nullptr;
    };

    void Begin(Input& input, const Touch& touch, const Raycaster& raycast);
    void Drag(const Touch& touch, const Raycaster& raycast);
    void End(const Touch& touch, const Raycaster& raycast, bool canClick);
    void Wheel(Input& input, const Raycaster& raycast);
    void ClickIfReleasedOver(const Press& press, const Touch& touch, const Raycaster& raycast);
    void ClearSelectionUnlessOn(const GameObject* hit);
    void DropPressesOfLiftedFingers(const Input& input);
    Press* Find(int fingerId);
    PointerEventData EventData(const Press& press, const Touch& touch, const Raycaster& raycast) const;

    std::vector<Press> presses_;
    GameObject* selected_ = nullptr;
    // A component of the selected object: when it goes, the object may be going too.
    const Component* selectedKeeper_ = nullptr;
};

}  // namespace engine
