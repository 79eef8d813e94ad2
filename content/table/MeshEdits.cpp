/*
 * Builds changed meshes and hands them back by value, so a caller's own mesh stays as it was.
 */
#include "content/table/MeshEdits.h"

namespace content {

engine::MeshData Merged(const std::vector<engine::MeshData>& pieces) {
    engine::MeshData merged;
    for (const engine::MeshData& piece : pieces) {
        // Indices count within their own piece, so they shift by the vertices already merged:
        // after 24 vertices, index 0 becomes 24.
        const auto base = static_cast<std::uint32_t>(merged.vertices.size());
        merged.vertices.insert(merged.vertices.end(), piece.vertices.begin(), piece.vertices.end());
        for (std::uint32_t index : piece.indices) merged.indices.push_back(base + index);
    }
    return merged;
}

engine::MeshData Moved(engine::MeshData mesh, const engine::Vec3& offset) {
    for (engine::Vertex& vertex : mesh.vertices) vertex.position += offset;
    return mesh;
}

engine::MeshData WithUvsScaled(engine::MeshData mesh, float scale) {
    for (engine::Vertex& vertex : mesh.vertices) vertex.uv *= scale;
    return mesh;
}

}  // namespace content
