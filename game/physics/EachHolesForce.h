#pragma once
// On each pocket's pull volume at the mouth: lets a ball that enters drop from the cloth and draws
// it into the pocket.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
}

namespace game {

class EachHolesForce final : public engine::Component {
public:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Where the volume stands; balls are drawn toward its vertical axis.
    engine::Vec3 thisPosition{0.0f};
    // The number in the volume's name "Capsule<n>".
    int tTN = 0;
    // The body that entered last.
    engine::RigidBody* targetRB = nullptr;
};

}  // namespace game
