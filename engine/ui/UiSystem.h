#pragma once
// The UI's share of each frame, kept by the engine as `ui`: enabled canvases register here. Right
// after input is read it hands touches to the pointer dispatcher (so the game sees which touches
// the UI took in the same frame); after the 3D image it draws every canvas in sorting order, each
// as depth-first runs of quads that share a texture.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/ListenerOwners.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class GameObject;
class Input;
class RenderSystem;

class UiSystem {
public:
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Enabled canvases in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // The frame's touches: presses, drags, releases; marks the touches the UI keeps.
    void ProcessInput(Input& input);
    // What the frame would draw, in window pixels; what Render hands to the renderer.
    const UiDrawList& BuildDrawList();
    // Hands a built list to the renderer, one draw per run.
    static void Draw(const UiDrawList& list, RenderSystem& render);
    // Builds the list and draws it.
    void Render(RenderSystem& render) { Draw(BuildDrawList(), render); }

    // The object of the topmost raycast target under a point in window pixels, or nullptr: the
    // last drawn of the graphics there.
    GameObject* Raycast(Vec2 pixels);

    GameObject* selectedGameObject() const { return pointers_.selectedGameObject(); }
    void SetSelectedGameObject(GameObject* object) { pointers_.SetSelectedGameObject(object); }

    // A component is going: the UI drops every hold it had on it and every listener it owned.
    void ForgetOwner(const void* owner) {
        pointers_.ForgetOwner(owner);
        listenerOwners.Forget(owner);
    }

    // Who owns which listeners of the UI's controls.
    ListenerOwners listenerOwners;

private:
    // Canvases in drawing order, each fitted to the screen as it is now.
    const std::vector<Canvas*>& PreparedCanvases();
    GameObject* TopmostTarget(Vec2 pixels) const;

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> drawingOrder_;
    std::vector<Canvas*> sortScratch_;
    PointerDispatcher pointers_;
    UiDrawList drawList_;
};

}  // namespace engine
