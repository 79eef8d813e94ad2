/*
 * Checks that a transform's kept world pose agrees with one recomputed from the local values along
 * its parents, whatever changed in between. FreshPose does the recomputation by recursion and
 * ExpectWorldAsFresh compares the two exactly, while tests with rounded trigonometry use
 * ExpectNear against hand-worked numbers. The fixture supplies a parent and child in a headless
 * engine. Several tests read a pose before editing, because a stale kept value can show itself
 * only if one was there to go stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/VectorExpect.h"

namespace {

using support::ExpectNear;

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

// The world pose worked out afresh from the local values up the chain, the way the transform kept
// it before it kept it.
struct Fresh {
    // The defaults are the identity pose: no offset, no turn and a scale of one on each axis.
    Mat4 matrix{1.0f};
    Vec3 position{0.0f};
    Quat rotation = engine::kIdentityRotation;
    Vec3 scale{1.0f};
};

// Recurses to the root and composes on the way back. The local matrix is translation times
// rotation times scale, so a point is scaled first, then turned, then moved. Scale is multiplied
// axis by axis beside the matrix: a parent at 2 over a child at (0.5, 1, 1) gives (1, 2, 2).
Fresh FreshPose(const engine::Transform& t) {
    Mat4 local = glm::translate(Mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation);
    local = glm::scale(local, t.localScale);
    Fresh pose{local, t.localPosition, t.localRotation, t.localScale};
    if (const engine::Transform* p = t.parent()) {
        // The parent's matrix stands on the left, so that it acts after the local one. The local
        // position goes in with w = 1, which lets the parent's translation count.
        const Fresh above = FreshPose(*p);
        pose = {above.matrix * local, Vec3(above.matrix * engine::Vec4(t.localPosition, 1.0f)),
                above.rotation * t.localRotation, above.scale * t.localScale};
    }
    return pose;
}

// Compares with EXPECT_EQ, not a tolerance, so the transform has to reach its values by arithmetic
// that rounds just as FreshPose does. Reordering the multiplications in either place can fail this
// through the last bits alone.
void ExpectWorldAsFresh(const engine::Transform& t) {
    const Fresh fresh = FreshPose(t);
    EXPECT_EQ(t.localToWorldMatrix(), fresh.matrix);
    EXPECT_EQ(t.position(), fresh.position);
    EXPECT_EQ(t.rotation(), fresh.rotation);
    EXPECT_EQ(t.lossyScale(), fresh.scale);
    EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(fresh.matrix));
}

class TransformTest : public ::testing::Test {
protected:
    // Declared before the two references, since members are initialised in this order and both
    // objects are created through the loop.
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
    // The child's own scale is still 1, so the 2 comes wholly from the parent.
    ExpectNear(child.transform().lossyScale(), Vec3{2.0f});
    // The way back undoes each step in reverse: minus the position (2, 0, 0), turned back (0, 0,
    // 2), divided by the scale (0, 0, 1).
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // 4 back in the world is 2 along the parent's own +x (its right now points to −z), at scale 2.
    child.transform().SetPosition({10, 0, -4});
    ExpectNear(child.transform().localPosition, {2, 0, 0});
}

// The new parent is moved, turned and scaled, so keeping the world pose means changing all of the
// child's local values. The child stands at world (1, 2, 4); under the other object its local
// position becomes (-1.5, -0.5, 2) and its local scale 0.5.
TEST_F(TransformTest, ReparentingKeepsTheWorldPoseWhenAsked) {
    engine::GameObject& other = loop.engine.scenes.CreateObject("other");
    other.transform().localPosition = {0, 5, 0};
    other.transform().SetLocalEulerAngles({0, 0, 90});
    other.transform().localScale = {2, 2, 2};
    parent.transform().localPosition = {1, 2, 3};
    child.transform().localPosition = {0, 0, 1};
    child.transform().SetLocalEulerAngles({0, 45, 0});

    // Taken as copies before the move, so they still hold the old pose when compared afterwards.
    const Vec3 position = child.transform().position();
    const Vec3 forward = child.transform().forward();
    child.transform().SetParent(&other.transform(), true);
    EXPECT_EQ(child.parent(), &other);
    ExpectNear(child.transform().position(), position);
    ExpectNear(child.transform().forward(), forward);
    ExpectNear(child.transform().lossyScale(), Vec3{1.0f});

    // Without keeping the world pose the local values stay and the world pose moves with the parent.
    const Vec3 local = child.transform().localPosition;
    // With no parent the local values are the world pose, so the child jumps from (1, 2, 4) to
    // (-1.5, -0.5, 2).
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
    // The child's up goes from +y to +z. Taken about its own x instead, the same 90° would have
    // pitched its forward straight down.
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
    // The target lies straight below, so the direction is parallel to the world's up and a cross
    // product of the two is zero. The forward must come out right even so.
    child.transform().LookAt({0, 3.95f, 0});
    ExpectNear(child.transform().forward(), {0, -1, 0});
}

// Local values are public fields that can be written without any setter, so the transform has to
// notice a change when it is read. The table covers direct writes, setters, a held reference and a
// write that changes nothing, at the different levels of a three-level chain.
TEST_F(TransformTest, TheKeptWorldPoseFollowsEveryEditUpTheChainHoweverMade) {
    engine::GameObject& grandchild = child.AddChild("grandchild");
    engine::Transform& top = parent.transform();
    engine::Transform& middle = child.transform();
    engine::Transform& leaf = grandchild.transform();
    leaf.localPosition = {0, 0, 1};
    // Kept from before the loop, so the later write through it touches neither the transform's
    // methods nor the field's name.
    Vec3& heldScale = middle.localScale;
    const struct {
        const char* edit;
        std::function<void()> make;
    } edits[] = {
        {"the top's position",
         [&] {
             top.localPosition = {10, 0, 0};
         }},
        {"the top's rotation",
         [&] {
             top.SetLocalEulerAngles({0, 90, 0});
         }},
        {"the top's scale", [&] { top.localScale = Vec3{2.0f}; }},
        {"one axis of the middle's position", [&] { middle.localPosition.y += 3.0f; }},
        {"the middle's scale through a held reference", [&] { heldScale.x = 0.5f; }},
        {"the middle's world rotation",
         [&] {
             middle.SetRotation(engine::EulerToQuat({30, 0, 0}));
         }},
        {"the leaf's world position",
         [&] {
             leaf.SetPosition({1, 2, 3});
         }},
        {"the top turned about a point",
         [&] {
             // Turns the top's position as well as its rotation: a point at (10, 0, 0) goes to
             // about (7.07, 0, -7.07).
             top.RotateAround({0, 0, 0}, {0, 1, 0}, 45.0f);
         }},
        {"the same value written again", [&] { top.localPosition = top.localPosition; }},
    };
    // The edits build on each other, so later rows meet a chain that is already moved, turned and
    // unevenly scaled.
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.edit);
        // Read first, so that each edit meets a kept pose, also one checked in a steady stretch of
        // reads, which must not outlast it.
        const std::uint64_t before = leaf.worldVersion();
        {
            const engine::Transform::SteadyReads steady;
            ExpectWorldAsFresh(leaf);
        }
        // A copy, since the matrix has to be compared with its own later value.
        const engine::Mat4 was = leaf.localToWorldMatrix();
        edit.make();
        {
            // Two stretches nested, opened after the edit: the first read inside them must already
            // see it.
            const engine::Transform::SteadyReads steady;
            const engine::Transform::SteadyReads inner;
            ExpectWorldAsFresh(leaf);
        }
        // Read once more after both stretches have ended, and for the middle too, which the edits
        // to the leaf must leave right.
        ExpectWorldAsFresh(leaf);
        ExpectWorldAsFresh(middle);
        // The version must change exactly when the matrix does. Writing the same value again
        // leaves both as they were, so whoever compares versions does no needless work.
        EXPECT_EQ(leaf.worldVersion() != before, leaf.localToWorldMatrix() != was);
    }
}

TEST_F(TransformTest, AReparentedObjectFollowsItsNewParentAndNoLongerTheOld) {
    engine::GameObject& other = loop.engine.scenes.CreateObject("other");
    other.transform().localPosition = {0, 5, 0};
    parent.transform().localPosition = {1, 2, 3};
    child.transform().localPosition = {0, 0, 1};
    // Makes the child keep a pose worked out under the first parent, (1, 2, 4), before it is moved
    // away.
    ExpectWorldAsFresh(child.transform());

    child.transform().SetParent(&other.transform(), false);
    ExpectNear(child.transform().position(), {0, 5, 1});
    // Both parents move, and the child may follow just one: it ends at (0, 6, 1), with no trace of
    // the 100.
    parent.transform().localPosition = {100, 0, 0};
    other.transform().localPosition = {0, 6, 0};
    ExpectNear(child.transform().position(), {0, 6, 1});

    child.transform().SetParent(nullptr, false);
    ExpectNear(child.transform().position(), {0, 0, 1});
    // The old parent now stands at (100, 0, 0), so keeping the world pose takes a local position
    // of (-100, 0, 1).
    child.transform().SetParent(&parent.transform(), true);
    ExpectNear(child.transform().position(), {0, 0, 1});
    ExpectWorldAsFresh(child.transform());
}

TEST_F(TransformTest, AnObjectOutlivingItsParentsFollowsTheOnesItMovesTo) {
    // Parents made and destroyed in turn may come back at one address; the child must still see each
    // one's own pose.
    engine::GameObject& wanderer = loop.engine.scenes.CreateObject("wanderer");
    wanderer.transform().localPosition = {0, 0, 1};
    for (int round = 1; round <= 4; ++round) {
        engine::GameObject& host = loop.engine.scenes.CreateObject("host");
        // Each round has its own x, so a pose left from the host before would show: round 2 would
        // read 1 instead of 2.
        host.transform().localPosition = {static_cast<float>(round), 0, 0};
        wanderer.transform().SetParent(&host.transform(), false);
        ExpectNear(wanderer.transform().position(), {static_cast<float>(round), 0, 1});
        // Detached before the host is destroyed, so the wanderer is no child of it by then.
        wanderer.transform().SetParent(nullptr, false);
        loop.engine.scenes.Destroy(host);
        loop.RunFrames(1);
        ExpectNear(wanderer.transform().position(), {0, 0, 1});
    }
}

TEST_F(TransformTest, TheWorldVersionStaysWhileNothingMovesAndIsNeverAnotherTransformsToo) {
    std::vector<std::uint64_t> seen{parent.transform().worldVersion(), child.transform().worldVersion()};
    EXPECT_EQ(parent.transform().worldVersion(), seen[0]);
    EXPECT_EQ(child.transform().worldVersion(), seen[1]);
    EXPECT_NE(seen[0], seen[1]);
    // Writes one component of the parent. The child's own values stay, yet its version must change
    // because its world pose does.
    parent.transform().localPosition.x = 1.0f;
    EXPECT_NE(child.transform().worldVersion(), seen[1]);
    // The new version must differ from the parent's earlier one too, so that a version alone tells
    // one transform's pose from another's.
    EXPECT_NE(child.transform().worldVersion(), seen[0]);
}

}  // namespace
