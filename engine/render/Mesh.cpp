/*
 * Every way of giving the mesh geometry ends in ComputeBounds, so the bounds match the vertices.
 */
#include "engine/render/Mesh.h"

#include <utility>

namespace engine {

Mesh::Mesh(MeshData data, std::string name) : data_(std::move(data)), name_(std::move(name)) {
    ComputeBounds();
}

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    ComputeBounds();
    // The render system hashes this version, so replaced geometry makes the next frame count as
    // changed.
    ++gpu.version;
}

void Mesh::ComputeBounds() {
    if (data_.vertices.empty()) {
        boundsMin_ = boundsMax_ = Vec3(0.0f);
        return;
    }
    boundsMin_ = boundsMax_ = data_.vertices.front().position;
    for (const Vertex& vertex : data_.vertices) {
        boundsMin_ = glm::min(boundsMin_, vertex.position);
        boundsMax_ = glm::max(boundsMax_, vertex.position);
    }
}

}  // namespace engine
