#pragma once
// A fixed surface of triangles, for table parts no primitive fits. It is static or kinematic only:
// Bullet cannot simulate a free-moving triangle mesh, so a dynamic body on its object is refused.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/MeshData.h"

class btTriangleMesh;

namespace engine {

class MeshCollider final : public Collider {
public:
    // Copies the triangles; the mesh may go once the collider exists.
    explicit MeshCollider(const MeshData& mesh, const ColliderSettings& settings = {});
    ~MeshCollider() override;

    std::size_t triangleCount() const;

    std::unique_ptr<btCollisionShape> CreateShape() const override;
    float InnerRadius() const override { return 0.0f; }

private:
    std::unique_ptr<btTriangleMesh> triangles_;
};

}  // namespace engine
