/*
 * Checks the conversions between Euler angles in degrees, quaternions and directions. At rest
 * forward is +z, positive yaw turns it towards +x and positive pitch tips it down. Known vectors
 * are rotated to pin down the signs and the order of the axes, then angles are converted to a
 * quaternion and back. Where several triples describe one rotation, the rotations are compared
 * instead of the angles.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "tests/support/VectorExpect.h"

namespace {

using support::ExpectNear;

using engine::EulerToQuat;
using engine::Quat;
using engine::QuatToEuler;
using engine::Vec3;

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped;
// for unit quaternions a value near 1 means they match.
bool SameRotation(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

TEST(Rotation, YawTurnsForwardTowardPlusX) {
    ExpectNear(engine::ForwardAtYaw(90.0f), {1, 0, 0}, 1e-4f, "yaw 90");
    ExpectNear(engine::ForwardAtYaw(0.0f), {0, 0, 1}, 1e-4f, "yaw 0");
    ExpectNear(engine::ForwardAtYaw(-90.0f), {-1, 0, 0}, 1e-4f, "yaw -90");
    ExpectNear(EulerToQuat({0, 90, 0}) * engine::kForward, {1, 0, 0}, 1e-4f, "quaternion at yaw 90");
    ExpectNear(EulerToQuat({0, 30, 0}) * engine::kForward, engine::ForwardAtYaw(30.0f), 1e-4f, "yaw 30");
}

TEST(Rotation, AppliesZThenXThenY) {
    struct Case {
        const char* what;
        Vec3 euler, in, out;
    };
    const Case cases[] = {
        {"pitch tips forward down", {90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"roll turns right to up", {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        // z first: right → up; then x: up → forward; then y: forward → right.
        {"z, x, y in turn", {90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        // x first: forward → down, then y leaves down alone.
        {"x before y", {90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
        // x first leaves right alone, then y: right → back.
        {"right under pitch and yaw", {90, 90, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    // Quarter turns carry axes onto axes, so a wrong order or sign gives a clearly different
    // vector instead of a small error.
    for (const Case& c : cases) ExpectNear(EulerToQuat(c.euler) * c.in, c.out, 1e-4f, c.what);
}

TEST(Rotation, EulerReadBackIsWrappedAndRebuildsTheSameRotation) {
    struct Case {
        Vec3 euler, readBack;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}}, {{0, 450, 0}, {0, 90, 0}},
        {{80, 200, 10}, {80, 200, 10}}, {{30, 0, 0}, {30, 0, 0}},           {{0, 0, 0}, {0, 0, 0}},
    };
    // Angles come back within one turn: -10 reads as 350, and 450 as 450 - 360 = 90.
    for (const Case& c : cases) ExpectNear(QuatToEuler(EulerToQuat(c.euler)), c.readBack, 1e-4f, "read back");

    // Pitch beyond 90 comes back as an equivalent triple, and straight up or down keeps its yaw.
    for (const Vec3& euler : {Vec3{120, 30, 40}, Vec3{90, 45, 0}, Vec3{-90, 60, 0}, Vec3{270, 10, 0}}) {
        const Quat original = EulerToQuat(euler);
        // The angles themselves may differ here: (120, 30, 40) is the same rotation as (60, 210,
        // 220).
        EXPECT_TRUE(SameRotation(EulerToQuat(QuatToEuler(original)), original));
    }
}

TEST(Rotation, LookRotationFacesTheDirection) {
    ExpectNear(QuatToEuler(engine::LookRotation({1, 0, 0})), {0, 90, 0}, 1e-4f, "to +x");
    ExpectNear(QuatToEuler(engine::LookRotation({0, -1, 0})), {90, 0, 0}, 1e-4f, "straight down");
    // Up is a pitch of -90, which reads back wrapped as 270.
    ExpectNear(QuatToEuler(engine::LookRotation({0, 1, 0})), {270, 0, 0}, 1e-4f, "straight up");
    // The direction need not have unit length; only where it points counts, hence the normalized
    // expectation.
    ExpectNear(engine::LookRotation({0, -1, 1}) * engine::kForward, glm::normalize(Vec3{0, -1, 1}), 1e-4f,
               "down and on");
    // A zero direction points nowhere, so the result falls back to no rotation.
    EXPECT_TRUE(SameRotation(engine::LookRotation({0, 0, 0}), engine::kIdentityRotation));
}

}  // namespace
