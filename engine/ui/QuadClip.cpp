#include "engine/ui/QuadClip.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image/FixedList.h"

namespace engine {
namespace {

// A corner of the polygon being cut: four to begin with, each edge of the rectangle adds at most one.
using Polygon = FixedList<Vec2, 8>;

bool Inside(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

bool Apart(const Rect& a, const Rect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

// Keeps the side of the line coordinate[axis] = edge where sign * (coordinate - edge) >= 0.
Polygon CutAt(const Polygon& polygon, int axis, float edge, float sign) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float da = sign * (a[axis] - edge);
        const float db = sign * (b[axis] - edge);
        if (da >= 0.0f) kept.push_back(a);
        // Strictly across: a corner on the line is kept once, not again as a crossing.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f))
            kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

// The texture coordinates anywhere on the quad's plane, from its first, second and last corners.
class UvMap {
public:
    explicit UvMap(const ScreenQuad& quad)
        : origin_(quad.corners[0]),
          across_(quad.corners[1] - quad.corners[0]),
          up_(quad.corners[3] - quad.corners[0]),
          uvOrigin_(quad.uvs[0]),
          uvAcross_(quad.uvs[1] - quad.uvs[0]),
          uvUp_(quad.uvs[3] - quad.uvs[0]),
          determinant_(across_.x * up_.y - across_.y * up_.x) {}

    // A quad with no area covers nothing, so there is nothing to map.
    bool flat() const { return std::abs(determinant_) < 1e-9f; }

    Vec2 At(Vec2 point) const {
        const Vec2 d = point - origin_;
        const float a = (d.x * up_.y - d.y * up_.x) / determinant_;
        const float b = (across_.x * d.y - across_.y * d.x) / determinant_;
        return uvOrigin_ + uvAcross_ * a + uvUp_ * b;
    }

private:
    Vec2 origin_, across_, up_, uvOrigin_, uvAcross_, uvUp_;
    float determinant_;
};

}  // namespace

ClippedQuad ClipQuad(const ScreenQuad& quad, const Rect& clip) {
    ClippedQuad result;
    const Rect bounds = BoundsOf(quad.corners);
    if (Inside(clip, bounds)) {
        result.pieces[0] = quad;
        result.count = 1;
        return result;
    }
    const UvMap uv(quad);
    if (Apart(clip, bounds) || uv.flat()) return result;

    Polygon polygon;
    for (const Vec2& corner : quad.corners) polygon.push_back(corner);
    polygon = CutAt(polygon, 0, clip.min.x, 1.0f);
    polygon = CutAt(polygon, 0, clip.max.x, -1.0f);
    polygon = CutAt(polygon, 1, clip.min.y, 1.0f);
    polygon = CutAt(polygon, 1, clip.max.y, -1.0f);

    // A fan from the first corner, two triangles to a quad.
    const auto piece = [&](std::size_t b, std::size_t c, std::size_t d) {
        ScreenQuad& out = result.pieces[static_cast<std::size_t>(result.count++)];
        out.colour = quad.colour;
        out.corners = {polygon[0], polygon[b], polygon[c], polygon[d]};
        for (std::size_t k = 0; k < 4; ++k) out.uvs[k] = uv.At(out.corners[k]);
    };
    for (std::size_t i = 1; i + 1 < polygon.size();) {
        if (i + 2 < polygon.size()) {
            piece(i, i + 1, i + 2);
            i += 2;
        } else {
            piece(i, i + 1, i + 1);
            i += 1;
        }
    }
    return result;
}

namespace {

// Corners bottom-left, bottom-right, top-right, top-left, as ScreenQuad::Rect makes them, with u
// following x and v following y, as UiMesh::AddRect maps them.
bool Upright(const ScreenQuad& quad) {
    const auto& c = quad.corners;
    const auto& t = quad.uvs;
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[0].x < c[1].x &&
           c[0].y < c[3].y && t[0].y == t[1].y && t[2].y == t[3].y && t[0].x == t[3].x && t[1].x == t[2].x;
}

// A texture coordinate along one side: the quad's own values at its edges, interpolated between.
float Along(float position, float from, float to, float valueFrom, float valueTo) {
    if (position == from) return valueFrom;
    if (position == to) return valueTo;
    return valueFrom + (valueTo - valueFrom) * ((position - from) / (to - from));
}

}  // namespace

HoledQuad CutHole(const ScreenQuad& quad, const Rect& hole) {
    HoledQuad result;
    const Rect bounds{quad.corners[0], quad.corners[2]};
    const Rect cut = Intersect(bounds, hole);
    if (!Upright(quad) || cut.empty()) {
        result.pieces[0] = quad;
        result.count = 1;
        return result;
    }
    const Vec2 low = quad.uvs[0];
    const Vec2 high = quad.uvs[2];
    const auto piece = [&](const Rect& part) {
        if (part.empty()) return;
        const Vec2 uvMin{Along(part.min.x, bounds.min.x, bounds.max.x, low.x, high.x),
                         Along(part.min.y, bounds.min.y, bounds.max.y, low.y, high.y)};
        const Vec2 uvMax{Along(part.max.x, bounds.min.x, bounds.max.x, low.x, high.x),
                         Along(part.max.y, bounds.min.y, bounds.max.y, low.y, high.y)};
        ScreenQuad& out = result.pieces[static_cast<std::size_t>(result.count++)];
        out = ScreenQuad::Rect(part.min, part.max, quad.colour);
        out.uvs = {uvMin, Vec2(uvMax.x, uvMin.y), uvMax, Vec2(uvMin.x, uvMax.y)};
    };
    piece({bounds.min, {bounds.max.x, cut.min.y}});
    piece({{bounds.min.x, cut.max.y}, bounds.max});
    piece({{bounds.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
    piece({{cut.max.x, cut.min.y}, {bounds.max.x, cut.max.y}});
    return result;
}

}  // namespace engine
