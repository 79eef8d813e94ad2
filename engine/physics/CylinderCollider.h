#pragma once
// A cylinder about its object's origin, `height` long along its axis.
#include "engine/physics/Collider.h"

namespace engine {

class CylinderCollider final : public Collider {
public:
    CylinderCollider(float radius, float height, ShapeAxis axis = ShapeAxis::Y,
                     const ColliderSettings& settings = {})
        : Collider(settings), radius_(radius), height_(height), axis_(axis) {}

    float radius() const { return radius_; }
    float height() const { return height_; }

    std::unique_ptr<btCollisionShape> CreateShape() const override;
    float InnerRadius() const override;

private:
    float radius_;
    float height_;
    ShapeAxis axis_;
};

}  // namespace engine
