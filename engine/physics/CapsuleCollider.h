#pragma once
// A capsule about its object's origin: a cylinder with half-sphere ends, `height` long end to end.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, ShapeAxis axis = ShapeAxis::Y,
                    const ColliderSettings& settings = {})
        : Collider(settings), radius_(radius), height_(height), axis_(axis) {}

    float radius() const { return radius_; }
    float height() const { return height_; }

    std::unique_ptr<btCollisionShape> CreateShape() const override;
    float InnerRadius() const override { return radius_; }

private:
    float radius_;
    float height_;
    ShapeAxis axis_;
};

}  // namespace engine
