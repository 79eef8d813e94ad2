#pragma once
// Cuts a quad to the part of it inside an upright rectangle, for the UI's clipping: what a scroll
// view shows of a row that is half out of it. The quad is taken as a parallelogram (a rectangle
// moved, scaled or turned, as every UI quad is), so its texture coordinates follow one affine map
// and the cut part shows exactly the texture it covered. The part comes back as at most three
// quads, fanned from one corner; a quad whose last two corners coincide is a triangle.
//
// Also takes an upright rectangle out of an upright quad: what is left of a layer that a later,
// opaque one hides in part (a panel's shadow under its face). Those pieces keep the quad's own edges
// and texture coordinates; only the cuts are new, so what is left draws the very pixels the whole
// quad drew there. A quad that is turned or skewed, or that the hole misses, comes back whole.
#include <array>

#include "engine/render/ScreenQuad.h"
#include "engine/ui/Rect.h"

namespace engine {

template <std::size_t N>
struct QuadPieces {
    std::array<ScreenQuad, N> pieces;
    int count = 0;
};
using ClippedQuad = QuadPieces<3>;
// Below the hole, above it, then left and right of it between the two.
using HoledQuad = QuadPieces<4>;

ClippedQuad ClipQuad(const ScreenQuad& quad, const Rect& clip);
HoledQuad CutHole(const ScreenQuad& quad, const Rect& hole);

}  // namespace engine
