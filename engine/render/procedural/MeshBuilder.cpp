/*
 * Builds an indexed triangle mesh by appending vertices first and then triangles that refer to
 * them by index. Quads, polygons, grids and discs all end in AddTriangle, the one place where
 * indices are written and triangles without area are dropped. Polygons choose their winding from
 * an outward direction, while triangles, quads and grids rely on the order they are given.
 */
#include "engine/render/procedural/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Relative to the product of the two edge lengths: a sliver this thin is as good as no area.
constexpr float kDegenerateSine = 1e-6f;

// The cross product's length is |ab|·|ac|·sin of the angle at a, so the test doesn't depend on the
// mesh's scale. The strict comparison also rejects coincident corners, where both sides are 0.
bool HasArea(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    return glm::length(glm::cross(ab, ac)) > kDegenerateSine * glm::length(ab) * glm::length(ac);
}

// Twice the area along the normal of a flat polygon wound as given.
Vec3 AreaNormal(const std::vector<Vec3>& corners) {
    Vec3 sum{0.0f};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        sum += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    return sum;
}

}  // namespace

// 0 turns gives +z and a quarter turn gives −x.
Vec3 AroundY(float turns) {
    const float angle = glm::two_pi<float>() * turns;
    return {-std::sin(angle), 0.0f, std::cos(angle)};
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    mesh_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

// The indices must name vertices already added. A dropped triangle leaves its vertices in the
// mesh, so indices handed out earlier stay right.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh_.vertices;
    if (!HasArea(v[a].position, v[b].position, v[c].position)) return;
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Each half is tested by itself, so a quad with one edge collapsed at a pole still keeps its other
// triangle.
void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddConvexPolygon(const std::vector<std::uint32_t>& corners, const Vec3& outward) {
    if (corners.size() < 3) return;
    std::vector<Vec3> positions;
    for (std::uint32_t corner : corners) positions.push_back(mesh_.vertices[corner].position);
    // The sign of the dot product tells which way round the corners came; swapping the last two of
    // each triangle turns the whole fan over.
    const bool reversed = glm::dot(AreaNormal(positions), outward) < 0.0f;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        if (reversed)
            AddTriangle(corners[0], corners[i + 1], corners[i]);
        else
            AddTriangle(corners[0], corners[i], corners[i + 1]);
    }
}

// Needs a UV for each corner and corners that enclose some area, since a zero normal can't be
// normalised. The corners keep their order here, and AddConvexPolygon settles the winding from the
// final normal.
void MeshBuilder::AddFlatPolygon(const std::vector<Vec3>& corners, const std::vector<Vec2>& uvs,
                                 const Vec3& outward) {
    Vec3 normal = glm::normalize(AreaNormal(corners));
    if (glm::dot(normal, outward) < 0.0f) normal = -normal;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < corners.size(); ++i)
        indices.push_back(AddVertex({corners[i], normal, uvs[i]}));
    AddConvexPolygon(indices, normal);
}

void MeshBuilder::AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt) {
    // Counting from here lets several grids share one mesh. With 3 columns, row 2, column 1 is
    // vertex first + 2·4 + 1 = first + 9.
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) AddVertex(vertexAt(column, row));
    const auto at = [&](int column, int row) {
        return first + static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    // Right × up points inward by the geometry of looking at a surface, so each quad goes up first.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            AddQuad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
}

void MeshBuilder::AddLevelDisc(const Vec3& centre, float radius, int segments, bool facingUp) {
    const Vec3 normal = facingUp ? kUp : -kUp;
    // Mirrors u on a disc facing down, so that its picture isn't reversed when seen from below.
    const float flip = facingUp ? 1.0f : -1.0f;
    std::vector<std::uint32_t> rim;
    for (int side = 0; side < segments; ++side) {
        const Vec3 radial = AroundY(static_cast<float>(side) / segments);
        const Vec2 uv{0.5f + 0.5f * radial.x * flip, 0.5f + 0.5f * radial.z};
        rim.push_back(AddVertex({centre + radial * radius, normal, uv}));
    }
    // There is no centre vertex: the fan starts at the first rim vertex, so 8 segments make 6
    // triangles.
    AddConvexPolygon(rim, normal);
}

}  // namespace engine
