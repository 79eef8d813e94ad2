#pragma once
// The nine quads of a sliced image: corners at the border's size, edges stretched one way, the
// middle both ways. A rectangle smaller than its two borders shrinks both in proportion, so the
// quads never turn over; quads with no area are left out.
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"
#include "engine/ui/image/FixedList.h"

namespace engine {

struct SlicedQuad {
    Rect position;
    Rect uv;
};

using SlicedQuadList = FixedList<SlicedQuad, 9>;

// `border` is in the rectangle's units: left, bottom, right, top.
SlicedQuadList SliceQuads(const Rect& rect, Vec4 border, const Rect& outerUv, const Rect& innerUv);

}  // namespace engine
