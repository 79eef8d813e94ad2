// The lines printed on the cloth: the baulk line across the table and the D on its baulk side.
#include <cmath>

#include "content/table/SnookerSpots.h"
#include "content/table/TableParts.h"

namespace content {
namespace {

// The strip is wider than the line looks: its edges fade out (the print material's texture runs
// across it), so that a line thinner than a pixel still covers whole pixels and never breaks up.
constexpr float kLineWidth = 0.2f;
// Just above the cloth, so the print never fights the cloth for depth.
constexpr float kLift = 0.01f;
constexpr int kArcSegments = 48;

void AddStripPoint(engine::MeshData& strip, const engine::Vec3& centre, const engine::Vec3& across) {
    const auto first = static_cast<std::uint32_t>(strip.vertices.size());
    for (const float side : {-0.5f, 0.5f})
        strip.vertices.push_back({centre + across * (side * kLineWidth), engine::kUp, {0.5f + side, 0.0f}});
    if (first == 0) return;
    // The two triangles between this pair and the last, turned to face up.
    for (std::uint32_t index : {first - 2, first - 1, first, first - 1, first + 1, first})
        strip.indices.push_back(index);
}

// A level line of kLineWidth along the points `pointAt(0)` … `pointAt(segments)`.
template <typename PointAt>
engine::MeshData Strip(int segments, PointAt pointAt) {
    engine::MeshData strip;
    for (int i = 0; i <= segments; ++i) {
        const engine::Vec3 point = pointAt(i);
        const engine::Vec3 next = pointAt(i < segments ? i + 1 : i);
        const engine::Vec3 previous = pointAt(i > 0 ? i - 1 : i);
        const engine::Vec3 along = glm::normalize(next - previous);
        AddStripPoint(strip, point, glm::cross(along, engine::kUp));
    }
    return strip;
}

}  // namespace

void AddMarkings(engine::GameObject& table, const TableKit& kit) {
    const float y = kBedY + kLift;
    const engine::MeshData baulkLine = Strip(1, [&](int i) {
        return engine::Vec3{(2.0f * static_cast<float>(i) - 1.0f) * kPlayHalfWidth, y, kBaulkLineZ};
    });
    // From the green's end of the baulk line round through the baulk side to the yellow's.
    const engine::MeshData d = Strip(kArcSegments, [&](int i) {
        const float angle = glm::pi<float>() * static_cast<float>(i) / kArcSegments;
        return engine::Vec3{-kDRadius * std::cos(angle), y, kBaulkLineZ - kDRadius * std::sin(angle)};
    });
    engine::GameObject& markings = table.AddChild("markings");
    AddMeshObject(markings, "baulkLine", MeshOf(baulkLine), kit.materials.print);
    AddMeshObject(markings, "D", MeshOf(d), kit.materials.print);
}

}  // namespace content
