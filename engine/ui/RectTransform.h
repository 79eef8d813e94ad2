#pragma once
// Where a UI element stands: a rectangle placed in its parent's rectangle. The anchors are
// fractions of the parent's rectangle (equal anchors pin a point, different ones stretch); the
// pivot is the fraction of the element's own rectangle that the anchored position places,
// measured from the anchors' reference point; the size delta is the size beyond what the anchors
// span. Scale and rotation are the object's transform: localScale.x/y and the rotation about the
// screen axis of localRotation. Units are canvas units, y up; a canvas's own rectangle runs from
// (0, 0) at the bottom left to its size.
#include <array>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

// Where an element stands: its rectangle in its own space and the map from there to the canvas.
// Worked out from the parent's, so a walk down the tree places each element once.
struct RectPlacement {
    Rect rect;
    Mat3 localToCanvas{1.0f};
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};

    // The rectangle of the parent object, if it is a UI element; nullptr at a canvas's root.
    RectTransform* parentRect() const;

    // The element's rectangle in its own space, where the pivot is the origin.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    // The element's space to canvas space, through every parent up to the canvas: a 2D affine map.
    Mat3 localToCanvasMatrix() const;
    Vec2 LocalToCanvas(Vec2 local) const;
    Vec2 CanvasToLocal(Vec2 canvas) const;
    // Corners in canvas units: bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> GetCanvasCorners() const;

    // The pivot's place in canvas units, read and set; setting moves the anchored position only.
    Vec2 position() const;
    void SetPosition(Vec2 canvas);

    // Moves the element under `parent` (nullptr: to the root of its scene). keepWorld keeps its
    // pivot where it stands on the canvas by changing the anchored position; otherwise the
    // anchored position is kept and the element moves with its new parent.
    void SetParent(RectTransform* parent, bool keepWorld);
    // The size that makes the element `size` wide or high with its current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The placement through every parent up to the canvas, and the one under a parent already
    // placed (nullptr: the element is a root, whose parent space is the canvas's).
    RectPlacement placement() const;
    RectPlacement PlaceUnder(const RectPlacement* parent) const;

private:
    // Where the anchors stand in the parent's rectangle; empty at a root.
    Rect AnchorSpan(const Rect* parentRect) const;
    Vec2 PivotIn(const Rect* parentRect) const;
    // The parent's placement, if there is a parent element.
    bool PlaceParent(RectPlacement& parent) const;
};

// One step of a walk down the tree: the object's placement under its parent's, kept in `storage`,
// or nullptr when the object is no UI element (its children are then roots).
const RectPlacement* PlaceInWalk(const GameObject& object, const RectPlacement* parent,
                                 RectPlacement& storage);

}  // namespace engine
