#pragma once
// Clips what lies below an element to the element's rectangle: its children draw only inside it
// and the pointer lands on them only there, so a list scrolled half out of its window shows and
// takes touches only where it is seen. Masks inside masks clip to what they share. A turned mask
// clips to the upright bounds of its rectangle. The element's own graphics are not clipped by it.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
struct RectPlacement;

class RectMask : public Component {};

// The clip for the children of `object` on a walk down the tree, in the space `toSpace` maps the
// canvas to (window pixels to draw, canvas units to cast): the clip from above, cut by the object's
// live mask if it has one, kept in `storage`. nullptr while nothing clips.
const Rect* ClipBelow(const GameObject& object, const RectPlacement* placed, const Rect* clipAbove,
                      const Mat3& toSpace, Rect& storage);

}  // namespace engine
