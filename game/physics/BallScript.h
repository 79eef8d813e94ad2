#pragma once
// On each object ball: damps and rolls it every physics step, and sounds its clicks on other balls
// and its thuds on cushions.
#include "engine/scene/Component.h"

namespace engine {
struct Collision;
class RigidBody;
class Transform;
}  // namespace engine

namespace game {

class MainScript;

class BallScript final : public engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The controller, taken at creation; none while the table runs without the game.
    MainScript* mSC = nullptr;
    // The child "in" and, under it, "in/r", the look turned to show the roll.
    engine::Transform* innerTrans = nullptr;
    engine::Transform* innerRotTrans = nullptr;

private:
    engine::RigidBody* body_ = nullptr;
};

}  // namespace game
