#include "engine/physics/MeshCollider.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsEntry.h"

namespace engine {
namespace {

// Bullet rounds every triangle by its margin; a thin one keeps the surface where the mesh says.
constexpr float kTriangleMargin = 0.005f;

}  // namespace

MeshCollider::MeshCollider(const MeshData& mesh, const ColliderSettings& settings)
    : Collider(settings), triangles_(std::make_unique<btTriangleMesh>()) {
    const std::size_t vertexCount = mesh.vertices.size();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            LogError("Physics: mesh collider skips triangle " + std::to_string(i / 3) +
                     ", whose vertex index is past the " + std::to_string(vertexCount) + " vertices");
            continue;
        }
        triangles_->addTriangle(ToBullet(mesh.vertices[a].position), ToBullet(mesh.vertices[b].position),
                                ToBullet(mesh.vertices[c].position));
    }
}

// The shape in the world points into the triangles: it goes first.
MeshCollider::~MeshCollider() { LeaveWorld(); }

std::size_t MeshCollider::triangleCount() const {
    return static_cast<std::size_t>(triangles_->getNumTriangles());
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape() const {
    // Bullet cannot build a tree over nothing; an empty mesh is an empty shape that touches nothing.
    if (triangles_->getNumTriangles() == 0) return std::make_unique<btCompoundShape>();
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
    shape->setMargin(kTriangleMargin);
    return shape;
}

}  // namespace engine
