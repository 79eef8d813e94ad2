#pragma once
// Where a pointer, in window pixels, falls in an element's own space: what a control needs to turn a
// touch into a value or a caret place.
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

// The element must stand under a canvas; one that does not is a fault in the calling code.
Vec2 ScreenPointToLocal(const RectTransform& element, Vec2 pixels);

}  // namespace engine
