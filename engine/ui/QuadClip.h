#pragma once
// Cuts a quad to the part of it inside an upright rectangle, for the UI's clipping: what a scroll
// view shows of a row that is half out of it. The quad is taken as a parallelogram (a rectangle
// moved, scaled or turned, as every UI quad is), so its texture coordinates follow one affine map
// and the cut part shows exactly the texture it covered. The part comes back as at most three
// quads, fanned from one corner; a quad whose last two corners coincide is a triangle.
#include <array>

#include "engine/render/ScreenQuad.h"
#include "engine/ui/Rect.h"

namespace engine {

struct ClippedQuad {
    std::array<ScreenQuad, 3> pieces;
    int count = 0;
};

ClippedQuad ClipQuad(const ScreenQuad& quad, const Rect& clip);

}  // namespace engine
