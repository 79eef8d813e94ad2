#pragma once
// Appends vertices and triangles to a MeshData with one winding rule, so that every procedural
// shape gets it right the same way. Grids are the common case: a surface sampled on columns that run
// to the right and rows that run upward as seen from outside, which is also how its UVs run.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

// The level direction `turns` of the way around +y from +z, growing to the right as seen from
// outside: every round shape's u starts and runs the same way.
Vec3 AroundY(float turns);

class MeshBuilder {
public:
    std::uint32_t AddVertex(const Vertex& vertex);

    // cross(b - a, c - a) must point outward. Triangles with no area (the rows of a grid that meet
    // at a pole or a tip) are left out, so that every triangle kept has a defined facing.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in the order that makes cross(b - a, c - a) point outward; split along a-c.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A flat convex polygon, given in either order around, fanned so that it faces `outward`.
    void AddConvexPolygon(const std::vector<std::uint32_t>& corners, const Vec3& outward);

    // A flat convex polygon of new vertices sharing its plane's normal, the side toward `outward`.
    void AddFlatPolygon(const std::vector<Vec3>& corners, const std::vector<Vec2>& uvs, const Vec3& outward);

    // (columns + 1) × (rows + 1) vertices from `vertexAt(column, row)`, column running to the right
    // and row upward as seen from the side the normals point to.
    void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

    // A level disc of `segments` sides around `centre`, facing up or down, its picture laid flat
    // with u toward +x seen from above (toward −x seen from below) and v toward +z.
    void AddLevelDisc(const Vec3& centre, float radius, int segments, bool facingUp);

    MeshData Take() { return std::move(mesh_); }

private:
    MeshData mesh_;
};

}  // namespace engine
