#pragma once
// Geometry as the CPU builds it: procedural meshes produce it, the GPU uploads it once, and static
// mesh colliders read the same triangles.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Indexed triangles. Each triangle (a, b, c) is wound so that cross(b - a, c - a) points out of the
// surface, the same way as its vertex normals: plain vector math, independent of handedness.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
