#pragma once
// What every procedural mesh must satisfy, checked the same way for all of them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/MeshData.h"

namespace support {

// Indices in range and in threes, unit normals, and every triangle facing the way all three of its
// vertex normals point.
testing::AssertionResult IsWellFormed(const engine::MeshData& mesh);

// Edges between vertices welded by position. A boundary edge has no partner running the other way;
// a doubled edge runs the same way in two triangles (a flipped or overlapping triangle).
struct EdgeReport {
    int boundary = 0;
    int doubled = 0;
    bool closed() const { return boundary == 0 && doubled == 0; }
};
EdgeReport CheckEdges(const engine::MeshData& mesh);

// The mesh's open edges chained into loops, each as the positions it runs through.
std::vector<std::vector<engine::Vec3>> BoundaryLoops(const engine::MeshData& mesh);

struct Bounds {
    engine::Vec3 min{0.0f}, max{0.0f};
};
Bounds BoundsOf(const engine::MeshData& mesh);

}  // namespace support
