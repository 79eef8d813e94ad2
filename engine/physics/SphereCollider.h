#pragma once
// A ball-shaped collider about its object's origin. The radius scales with the object's x scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const ColliderSettings& settings = {})
        : Collider(settings), radius_(radius) {}

    float radius() const { return radius_; }

    std::unique_ptr<btCollisionShape> CreateShape() const override;
    float InnerRadius() const override { return radius_; }

private:
    float radius_;
};

}  // namespace engine
