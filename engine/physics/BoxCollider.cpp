#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {
namespace {

// Bullet keeps its 0.04 default margin inside a box's extents; a thin box gets a thinner margin so
// that the margin never exceeds a tenth of its smallest half extent.
constexpr float kDefaultMargin = 0.04f;

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    const Vec3 half = size_ * 0.5f;
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    box->setMargin(std::min(kDefaultMargin, InnerRadius() * 0.1f));
    return box;
}

float BoxCollider::InnerRadius() const { return 0.5f * std::min({size_.x, size_.y, size_.z}); }

}  // namespace engine
