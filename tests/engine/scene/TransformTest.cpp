#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/VectorExpect.h"

namespace {

using support::ExpectNear;

using engine::Vec3;

class TransformTest : public ::testing::Test {
protected:
    support::HeadlessLoop loop;
    engine::GameObject& parent = loop.engine.scenes.CreateObject("parent");
    engine::GameObject& child = parent.AddChild("child");
};

TEST_F(TransformTest, WorldPoseComposesDownTheHierarchy) {
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().localScale = Vec3{2.0f};
    child.transform().localPosition = {0, 0, 1};

    // One unit forward of a parent turned to +x and scaled 2.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(child.transform().lossyScale(), Vec3{2.0f});
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // 4 back in the world is 2 along the parent's own +x (its right now points to −z), at scale 2.
    child.transform().SetPosition({10, 0, -4});
    ExpectNear(child.transform().localPosition, {2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked) {
    engine::GameObject& other = loop.engine.scenes.CreateObject("other");
    other.transform().localPosition = {0, 5, 0};
    other.transform().SetLocalEulerAngles({0, 0, 90});
    other.transform().localScale = {2, 2, 2};
    parent.transform().localPosition = {1, 2, 3};
    child.transform().localPosition = {0, 0, 1};
    child.transform().SetLocalEulerAngles({0, 45, 0});

    const Vec3 position = child.transform().position();
    const Vec3 forward = child.transform().forward();
    child.transform().SetParent(&other.transform(), true);
    EXPECT_EQ(child.parent(), &other);
    ExpectNear(child.transform().position(), position);
    ExpectNear(child.transform().forward(), forward);
    ExpectNear(child.transform().lossyScale(), Vec3{1.0f});

    // Without keeping the world pose the local values stay and the world pose moves with the parent.
    const Vec3 local = child.transform().localPosition;
    child.transform().SetParent(nullptr, false);
    EXPECT_EQ(child.parent(), nullptr);
    ExpectNear(child.transform().position(), local);
}

TEST_F(TransformTest, RotateInOwnOrWorldAxes) {
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    child.transform().SetLocalEulerAngles({0, 0, 0});

    // Own axes: pitching the child tips its forward (+x in the world) downward.
    engine::Transform& t = child.transform();
    t.Rotate(Vec3{30, 0, 0}, engine::Space::Self);
    ExpectNear(t.forward(), {std::cos(glm::radians(30.0f)), -std::sin(glm::radians(30.0f)), 0});

    // World axes: a turn about the world's x of a child facing +x only rolls it.
    t.SetRotation(engine::EulerToQuat({0, 90, 0}));
    t.Rotate(Vec3{90, 0, 0}, engine::Space::World);
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.up(), {0, 0, 1});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    child.transform().SetPosition({0, 13.95f, 0});
    child.transform().LookAt({0, 13.95f, 10});
    ExpectNear(child.transform().forward(), {0, 0, 1});
    child.transform().LookAt({5, 13.95f, 0});
    ExpectNear(child.transform().eulerAngles(), {0, 90, 0});
    child.transform().LookAt({0, 3.95f, 0});
    ExpectNear(child.transform().forward(), {0, -1, 0});
}

}  // namespace
