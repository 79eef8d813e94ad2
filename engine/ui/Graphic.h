#pragma once
// Something a UI element shows: the base of images, texts and the rest. A graphic needs a
// RectTransform on its object. Each frame the canvas asks every active graphic, in drawing order,
// for its quads; the pointer finds the topmost graphic that is a raycast target.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    // Display (sRGB) colour with straight alpha; multiplied into what the graphic draws.
    Vec4 color{1.0f};
    // Whether the pointer can land on this graphic; false lets touches fall through to what is below.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;

    // Adds this frame's quads, in the element's own space.
    virtual void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const = 0;
    // Whether a point in the element's own space lands on the graphic; the whole rectangle by default.
    // The pointer asks only about points inside the rectangle: a graphic refines, never extends it.
    virtual bool HitTest(Vec2 local) const;
};

}  // namespace engine
