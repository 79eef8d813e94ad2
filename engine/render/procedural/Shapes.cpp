/*
 * Makes the meshes of the basic solids by describing each surface as a function from grid column
 * and row to a vertex, which MeshBuilder::AddGrid samples and joins into triangles. Each shape is
 * centred on the origin, and round ones take their longitude from AroundY. A closed surface
 * repeats its first column at the end, because the same position needs u = 0 on one side of the
 * seam and u = 1 on the other. Segment and ring counts are raised to a minimum that still encloses
 * a shape.
 */
#include "engine/render/procedural/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/render/procedural/MeshBuilder.h"

namespace engine {

namespace {

constexpr float kPi = glm::pi<float>();

// The outward direction at longitude `around` (in turns, as AroundY) and polar angle `fromSouth`
// (radians from the −y pole).
Vec3 SphereDirection(float around, float fromSouth) {
    return AroundY(around) * std::sin(fromSouth) - kUp * std::cos(fromSouth);
}

// Where a box face's grid lines fall along one axis of half-extent `half`. A rounded edge takes 45°
// of its arc on each of the two faces it joins; tan spacing makes the steps equal in angle once the
// face point is pushed onto the rounding.
std::vector<float> FaceSamples(float half, float radius, int stepsPer45) {
    // With half 1, radius 0.2 and one step the samples are −1, −0.8, 0.8 and 1. With radius 0 and
    // no steps only the two face edges remain. When the radius equals half, the two flat samples
    // coincide and AddTriangle drops the empty strip between them.
    const float flat = half - radius;
    std::vector<float> samples;
    for (int k = stepsPer45; k >= 1; --k)
        samples.push_back(-flat - radius * std::tan(0.25f * kPi * static_cast<float>(k) / stepsPer45));
    samples.push_back(-flat);
    samples.push_back(flat);
    for (int k = 1; k <= stepsPer45; ++k)
        samples.push_back(flat + radius * std::tan(0.25f * kPi * static_cast<float>(k) / stepsPer45));
    return samples;
}

// The up direction must not be parallel to the normal, or the cross product taken with it would
// vanish.
Vec3 FaceUp(const Vec3& normal) { return std::abs(normal.y) > 0.5f ? kForward : kUp; }

// Six face grids; with a radius, each face point moves onto the rounding around the inner box.
MeshData MakeBoxFaces(const Vec3& size, float radius, int stepsPer45) {
    const Vec3 half = 0.5f * size;
    const Vec3 inner = half - Vec3{radius};
    const Vec3 normals[] = {kRight, -kRight, kUp, -kUp, kForward, -kForward};
    MeshBuilder builder;
    for (const Vec3& normal : normals) {
        const Vec3 up = FaceUp(normal);
        // This order makes right × up point inward, against the normal, which is the layout
        // AddGrid winds for.
        const Vec3 right = glm::cross(normal, up);
        // The normal, up and right are signed axes, so each dot product with the absolute
        // direction picks out one half-extent.
        const float halfRight = glm::dot(glm::abs(right), half);
        const float halfUp = glm::dot(glm::abs(up), half);
        const float halfNormal = glm::dot(glm::abs(normal), half);
        const std::vector<float> across = FaceSamples(halfRight, radius, stepsPer45);
        const std::vector<float> along = FaceSamples(halfUp, radius, stepsPer45);
        builder.AddGrid(static_cast<int>(across.size()) - 1, static_cast<int>(along.size()) - 1,
                        [&](int column, int row) {
                            const Vec3 onFace =
                                normal * halfNormal + right * across[column] + up * along[row];
                            // UVs come from the point before it is rounded, so they run from 0 to
                            // 1 over the whole face, including its share of the edges.
                            const Vec2 uv{(across[column] + halfRight) / (2.0f * halfRight),
                                          (along[row] + halfUp) / (2.0f * halfUp)};
                            // Without a radius the inner box is the box itself, so the offset
                            // below would be zero and could not be normalised.
                            if (radius <= 0.0f) return Vertex{onFace, normal, uv};
                            // The nearest point of the inner box is the centre of the rounding.
                            // With half 1 and radius 0.2, the face point (1, 0.9, 0) has core
                            // (0.8, 0.8, 0) and is pushed out along (0.2, 0.1, 0). Neighbouring
                            // faces reach the same positions and normals at their shared edge, so
                            // no crease shows.
                            const Vec3 core = glm::clamp(onFace, -inner, inner);
                            const Vec3 outward = glm::normalize(onFace - core);
                            return Vertex{core + outward * radius, outward, uv};
                        });
    }
    return builder.Take();
}

}  // namespace

MeshData MakeSphere(const SphereSettings& settings) {
    const int segments = std::max(settings.segments, 3);
    // With a single ring both rows would be poles and no triangle would have any area.
    const int rings = std::max(settings.rings, 2);
    MeshBuilder builder;
    builder.AddGrid(segments, rings, [&](int column, int row) {
        const Vec2 uv{static_cast<float>(column) / segments, static_cast<float>(row) / rings};
        // Row 0 is the south pole and v = 0.5 the equator. A pole row holds one vertex per column,
        // each with its own u.
        const Vec3 direction = SphereDirection(uv.x, kPi * uv.y);
        return Vertex{direction * settings.radius, direction, uv};
    });
    return builder.Take();
}

MeshData MakeBox(const Vec3& size) { return MakeBoxFaces(size, 0.0f, 0); }

MeshData MakeRoundedBox(const RoundedBoxSettings& settings) {
    const float smallestHalf = 0.5f * std::min({settings.size.x, settings.size.y, settings.size.z});
    // A radius beyond the smallest half-extent would turn the inner box inside out: a 2×1×4 box
    // asked for 0.8 gets 0.5.
    const float radius = std::clamp(settings.cornerRadius, 0.0f, smallestHalf);
    if (radius <= 0.0f) return MakeBox(settings.size);
    // Each face takes half of an edge's arc, so odd counts round up: 3 segments become 2 steps a
    // face, 4 over the edge.
    return MakeBoxFaces(settings.size, radius, std::max((settings.cornerSegments + 1) / 2, 1));
}

MeshData MakeCylinder(const CylinderSettings& settings) {
    const int segments = std::max(settings.segments, 3);
    const float halfHeight = 0.5f * settings.height;
    MeshBuilder builder;
    builder.AddGrid(segments, 1, [&](int column, int row) {
        const Vec2 uv{static_cast<float>(column) / segments, static_cast<float>(row)};
        const Vec3 outward = AroundY(uv.x);
        return Vertex{outward * settings.radius + kUp * (uv.y * settings.height - halfHeight), outward, uv};
    });
    if (!settings.capped) return builder.Take();
    // The caps add rim vertices of their own with vertical normals, which keeps the edge sharp,
    // and use the wall's segment count so that the two outlines meet.
    for (const bool top : {true, false})
        builder.AddLevelDisc(kUp * (top ? halfHeight : -halfHeight), settings.radius, segments, top);
    return builder.Take();
}

MeshData MakeCapsule(const CapsuleSettings& settings) {
    const int segments = std::max(settings.segments, 3);
    const int rings = std::max(settings.rings, 1);
    const float radius = settings.radius;
    // A height below the diameter is raised to it, which gives a sphere; the two equators then
    // coincide and the band between them is dropped.
    const float height = std::max(settings.height, 2.0f * radius);
    const float halfStraight = 0.5f * height - radius;
    MeshBuilder builder;
    // Rows 0..rings go round the lower hemisphere, rings+1..2·rings+1 the upper one; the two equators
    // bound the straight part.
    builder.AddGrid(segments, 2 * rings + 1, [&](int column, int row) {
        const bool upper = row > rings;
        // The upper half steps back one row to repeat the equator. With 4 rings, rows 4 and 5 are
        // both at 90° but at opposite ends of the straight part, and row 9 reaches 180°.
        const float fromSouth = 0.5f * kPi * static_cast<float>(upper ? row - 1 : row) / rings;
        const Vec3 outward = SphereDirection(static_cast<float>(column) / segments, fromSouth);
        const Vec3 position = outward * radius + kUp * (upper ? halfStraight : -halfStraight);
        // v follows the height rather than the row, so a picture isn't stretched differently on
        // the caps and the straight part.
        return Vertex{position, outward, {static_cast<float>(column) / segments, position.y / height + 0.5f}};
    });
    return builder.Take();
}

MeshData MakeTorus(const TorusSettings& settings) {
    const int segments = std::max(settings.segments, 3);
    const int sides = std::max(settings.sides, 3);
    MeshBuilder builder;
    builder.AddGrid(segments, sides, [&](int column, int row) {
        const Vec2 uv{static_cast<float>(column) / segments, static_cast<float>(row) / sides};
        const Vec3 radial = AroundY(uv.x);
        // v = 0 lies on the outer rim, 0.25 on top and 0.5 on the side facing the hole, so rows
        // run upward as seen from outside.
        const float aroundTube = 2.0f * kPi * uv.y;
        const Vec3 outward = radial * std::cos(aroundTube) + kUp * std::sin(aroundTube);
        return Vertex{radial * settings.majorRadius + outward * settings.minorRadius, outward, uv};
    });
    return builder.Take();
}

MeshData MakeQuad(const QuadSettings& settings) {
    // The normal may have any length but zero.
    const Vec3 normal = glm::normalize(settings.normal);
    const Vec3 right = glm::normalize(glm::cross(normal, FaceUp(normal)));
    // FaceUp is only roughly upward for a tilted normal; crossing again gives an up that lies in
    // the quad's plane.
    const Vec3 up = glm::cross(right, normal);
    MeshBuilder builder;
    builder.AddGrid(1, 1, [&](int column, int row) {
        const Vec2 uv{static_cast<float>(column), static_cast<float>(row)};
        const Vec3 position =
            right * ((uv.x - 0.5f) * settings.size.x) + up * ((uv.y - 0.5f) * settings.size.y);
        return Vertex{position, normal, uv};
    });
    return builder.Take();
}

}  // namespace engine
