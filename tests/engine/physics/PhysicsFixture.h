/*
 * Each test builds its objects in the scene of its own loop, then moves physics forward by hand
 * through Steps or lets the loop run whole frames. Balls get a rigid body and a sphere, boxes only
 * a collider. Listener components added to either keep the reports in arrival order, for the test
 * to check after the stepping is done.
 */
#pragma once
// A headless engine with an empty scene and helpers that put snooker-sized things in it: balls of
// radius 0.5 riding at height 13.95 and cushions as boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/HeadlessLoop.h"

namespace physics_test {

// Height of a riding ball's centre, so its lowest point is at 13.45.
inline constexpr float kBallHeight = 13.95f;
// Seconds in one fixed step: 50 steps make a second, and a ball at speed 100 covers 2 units in
// each.
inline constexpr float kStep = 0.02f;
inline constexpr float kBallRestitution = 0.95f;
inline constexpr float kCushionRestitution = 0.8f;

inline engine::Vec3 OnCloth(float x, float z) { return {x, kBallHeight, z}; }

// A unit vector in the table plane at `degrees` from +z toward +x.
inline engine::Vec3 Heading(float degrees) {
    // Sine goes to x and cosine to z, so 0 gives +z; 90 gives +x with a tiny rounding remainder in
    // z.
    const float radians = glm::radians(degrees);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

// Writes down what a component hears from the physics world.
class Listener : public engine::Component {
public:
    struct Heard {
        std::string what;
        engine::Collider* other;
        // Filled in for contacts only; a trigger report leaves it value-initialised.
        engine::Collision collision;
    };

    void OnCollisionEnter(const engine::Collision& collision) override {
        heard.push_back({"contact", collision.collider, collision});
    }
    void OnTriggerEnter(engine::Collider& other) override { heard.push_back({"enter", &other, {}}); }
    void OnTriggerExit(engine::Collider& other) override { heard.push_back({"exit", &other, {}}); }

    // Matches the exact words the handlers write, "contact", "enter" or "exit"; any other word
    // counts 0.
    int Count(const std::string& what) const {
        int count = 0;
        for (const Heard& h : heard) count += h.what == what ? 1 : 0;
        return count;
    }

    std::vector<Heard> heard;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        loop.engine.scenes.Register("table", [](engine::Scene&) {});
        loop.engine.scenes.LoadScene("table");
    }

    engine::PhysicsWorld& world() { return loop.engine.physics; }

    engine::GameObject& Ball(const std::string& name, const engine::Vec3& position,
                             const engine::Vec3& velocity = engine::Vec3(0.0f), bool kinematic = false) {
        engine::GameObject& ball = loop.engine.scenes.CreateObject(name);
        ball.tag = "ballTag";
        ball.transform().SetPosition(position);
        // The frozen height keeps a ball at its level without a bed under it. At speed 100 it
        // moves two of its own diameters per step, hence the continuous detection.
        auto& body = ball.AddComponent<engine::RigidBody>(engine::RigidBodySettings{
            .isKinematic = kinematic,
            .constraints = engine::kFreezePositionY,
            .collisionDetection = engine::CollisionDetectionMode::ContinuousDynamic});
        // Without friction a hit changes velocity only along the normal, which keeps the expected
        // speeds simple to work out.
        ball.AddComponent<engine::SphereCollider>(
            0.5f, engine::ColliderSettings{.material = {.restitution = kBallRestitution, .friction = 0.0f}});
        body.SetVelocity(velocity);
        return ball;
    }

    // A box `size` across, turned `yawDegrees` about the vertical.
    engine::GameObject& Box(const std::string& name, const engine::Vec3& centre, const engine::Vec3& size,
                            float yawDegrees = 0.0f, const engine::ColliderSettings& settings = Cushion()) {
        engine::GameObject& box = loop.engine.scenes.CreateObject(name);
        box.tag = "colSideTag";
        box.transform().SetPosition(centre);
        box.transform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
        box.AddComponent<engine::BoxCollider>(size, settings);
        return box;
    }

    // Static because Box calls it in a default argument, where there is no object to call it on.
    // Settings passed by a test replace all of these values.
    static engine::ColliderSettings Cushion() {
        return {.material = {.restitution = kCushionRestitution, .friction = 0.0f}};
    }

    // Dereferences the lookup, so the object must carry a body: one from Ball does, one from Box
    // does not.
    static engine::RigidBody& Body(engine::GameObject& object) {
        return *object.GetComponent<engine::RigidBody>();
    }
    // Asks for the base type, so the same call finds a sphere, a box or a cylinder.
    static engine::Collider& ColliderOf(engine::GameObject& object) {
        return *object.GetComponent<engine::Collider>();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world().Step(kStep);
    }

    // Before the loop: components' last calls at teardown may still write to it.
    std::vector<std::string> journal;
    support::HeadlessLoop loop;
};

}  // namespace physics_test
