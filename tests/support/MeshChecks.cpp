/*
 * Checks a mesh in two ways: IsWellFormed looks at the raw indices and normals, while CheckEdges
 * and BoundaryLoops look at how triangles join once vertices at the same place are merged. Both of
 * the latter start from WeldEdges, which counts directed edges, and call an edge open when its
 * reverse is absent. WeldEdges uses indices without checking them, so a mesh that may be broken
 * should pass IsWellFormed first.
 */
#include "tests/support/MeshChecks.h"

#include <array>
#include <cmath>
#include <map>

namespace support {

using engine::MeshData;
using engine::Vec3;

testing::AssertionResult IsWellFormed(const MeshData& mesh) {
    if (mesh.indices.empty()) return testing::AssertionFailure() << "no triangles";
    if (mesh.indices.size() % 3 != 0) return testing::AssertionFailure() << "index count not in threes";
    // Must come before the triangle loop below, which looks vertices up by these indices
    // unguarded.
    for (std::uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size())
            return testing::AssertionFailure() << "index " << index << " out of range";
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float length = glm::length(mesh.vertices[i].normal);
        if (std::abs(length - 1.0f) > 1e-4f)
            return testing::AssertionFailure() << "vertex " << i << " normal has length " << length;
    }
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        const auto& a = mesh.vertices[mesh.indices[3 * t]];
        const auto& b = mesh.vertices[mesh.indices[3 * t + 1]];
        const auto& c = mesh.vertices[mesh.indices[3 * t + 2]];
        // Points to the side from which a, b, c run counter-clockwise: (0,0,0), (1,0,0), (0,1,0)
        // give (0,0,1). A triangle without area gives a zero vector and fails the test below.
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        for (const auto* corner : {&a, &b, &c}) {
            if (glm::dot(facing, corner->normal) <= 0.0f)
                return testing::AssertionFailure() << "triangle " << t << " faces against its normals";
        }
    }
    return testing::AssertionSuccess();
}

namespace {

// Vertices welded by position, and how many times each directed edge between them occurs.
struct WeldedEdges {
    std::vector<Vec3> positions;
    std::map<std::pair<int, int>, int> directed;
};

WeldedEdges WeldEdges(const MeshData& mesh) {
    // A tenth of a thousandth of a unit welds seams computed by different formulas.
    constexpr float kWeldScale = 1e4f;
    WeldedEdges edges;
    std::map<std::array<long, 3>, int> welded;
    std::vector<int> weldedIndex(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3& p = mesh.vertices[i].position;
        // Rounding to whole steps makes nearly equal positions share a key: x of 0.49998 and
        // 0.50001 become 4999.8 and 5000.1, both 5000.
        const std::array<long, 3> key{std::lround(p.x * kWeldScale), std::lround(p.y * kWeldScale),
                                      std::lround(p.z * kWeldScale)};
        // The size is taken before the insertion, so a new key gets the slot its position is about
        // to fill in edges.positions; a known key returns its earlier number.
        const auto [entry, added] = welded.emplace(key, static_cast<int>(welded.size()));
        if (added) edges.positions.push_back(p);
        weldedIndex[i] = entry->second;
    }
    for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            const int from = weldedIndex[mesh.indices[3 * t + corner]];
            // The modulo closes the triangle: corners 0, 1, 2 give the edges 0-1, 1-2 and 2-0.
            const int to = weldedIndex[mesh.indices[3 * t + (corner + 1) % 3]];
            ++edges.directed[{from, to}];
        }
    }
    return edges;
}

}  // namespace

EdgeReport CheckEdges(const MeshData& mesh) {
    const WeldedEdges edges = WeldEdges(mesh);
    EdgeReport report;
    for (const auto& [edge, count] : edges.directed) {
        if (count > 1) ++report.doubled;
        // Neighbours wound the same way run their shared edge in opposite directions, so each
        // finds the other's reverse. A lone triangle reports 3 boundary edges and none doubled.
        if (!edges.directed.contains({edge.second, edge.first})) ++report.boundary;
    }
    return report;
}

std::vector<std::vector<Vec3>> BoundaryLoops(const MeshData& mesh) {
    const WeldedEdges edges = WeldEdges(mesh);
    // Maps the start of an open edge to its end, which suits borders where one open edge leaves
    // each vertex.
    std::map<int, int> next;
    for (const auto& [edge, count] : edges.directed)
        if (!edges.directed.contains({edge.second, edge.first})) next[edge.first] = edge.second;
    std::vector<std::vector<Vec3>> loops;
    while (!next.empty()) {
        std::vector<Vec3> loop;
        for (auto step = next.begin(); step != next.end();) {
            loop.push_back(edges.positions[step->first]);
            const int to = step->second;
            // Erasing each step as it is taken ends the walk on its return to the start, whose
            // entry is gone. Edges 0-1, 1-2, 2-0 give three positions, the first not repeated. The
            // end must be copied before this, as erasing invalidates the iterator.
            next.erase(step);
            step = next.find(to);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

Bounds BoundsOf(const MeshData& mesh) {
    // Starts inside out so that the first vertex sets both corners; a mesh without vertices
    // returns these infinities.
    Bounds bounds{Vec3{INFINITY}, Vec3{-INFINITY}};
    for (const auto& vertex : mesh.vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

}  // namespace support
