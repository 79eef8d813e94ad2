#pragma once
// A box about its object's origin, aligned with its object's axes.
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1.0f), const ColliderSettings& settings = {})
        : Collider(settings), size_(size) {}

    const Vec3& size() const { return size_; }

    std::unique_ptr<btCollisionShape> CreateShape() const override;
    float InnerRadius() const override;

private:
    Vec3 size_;
};

}  // namespace engine
