/*
 * Works out world poses on demand from local values. A read goes up to the root first, and on the
 * way back each transform remakes its cached pose only if its local values or its parent's version
 * differ from those recorded. The setters go the other way: they turn a world value into a local
 * one through the parent's current pose and write just the local field, leaving the next read to
 * notice.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Rotation.h"
#include "engine/math/SameBits.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, keepWorld);
}

namespace {

// Versions are drawn from one sequence for every transform, so a child that kept its parent's
// version notices a new parent even where that one sits at a destroyed parent's address.
std::uint64_t lastVersion = 0;

// The steady stretch under way (0: none), drawn from a sequence so that a check from an earlier one never
// counts in a later one.
std::uint64_t steadyNow = 0;
std::uint64_t lastSteady = 0;

}  // namespace

// Only the guard that finds no stretch under way opens one, and only that guard closes it. An
// inner guard ending early therefore leaves the outer stretch running.
Transform::SteadyReads::SteadyReads() : outer_(steadyNow == 0) {
    if (outer_) steadyNow = ++lastSteady;
}

Transform::SteadyReads::~SteadyReads() {
    if (outer_) steadyNow = 0;
}

const Transform::WorldPose& Transform::World() const {
    // The test against 0 matters: after a read outside a stretch checkedIn_ is 0 too, and the two
    // would match without any check having been made.
    if (steadyNow != 0 && checkedIn_ == steadyNow) return world_;
    const Transform* p = parent();
    // Reading the parent first brings every ancestor up to date. A moved grandparent gets a new
    // version, which makes the parent remake its pose under a new version, which in turn is
    // noticed here.
    const std::uint64_t parentVersion = p ? p->World().version : 0;
    if (!WorldCurrent(parentVersion)) MakeWorld(p, parentVersion);
    checkedIn_ = steadyNow;
    return world_;
}

bool Transform::WorldCurrent(std::uint64_t parentVersion) const {
    // Version 0 has to fail: a new root with untouched local values equals its default record, and
    // would otherwise keep 0, which its children take to mean no parent.
    return world_.version != 0 && world_.fromParent == parentVersion &&
           SameBits(world_.fromPosition, localPosition) && SameBits(world_.fromRotation, localRotation) &&
           SameBits(world_.fromScale, localScale);
}

void Transform::MakeWorld(const Transform* p, std::uint64_t parentVersion) const {
    world_.fromPosition = localPosition;
    world_.fromRotation = localRotation;
    world_.fromScale = localScale;
    world_.fromParent = parentVersion;
    world_.version = ++lastVersion;
    // Read from the right, a point is scaled, then turned, then moved.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    local = glm::scale(local, localScale);
    world_.inverseMade = false;
    if (!p) {
        world_.matrix = local;
        world_.position = localPosition;
        world_.rotation = localRotation;
        world_.lossyScale = localScale;
        return;
    }
    // Read directly, without another check, because World() has just brought the parent up to
    // date.
    const WorldPose& above = p->world_;
    world_.matrix = above.matrix * local;
    world_.position = Vec3(above.matrix * Vec4(localPosition, 1.0f));
    world_.rotation = above.rotation * localRotation;
    world_.lossyScale = above.lossyScale * localScale;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* p = parent();
    // The inverse undoes the parent's scale as well: under an unrotated parent at x = 10 with
    // scale 2, world x = 14 becomes local x = 2.
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quat& world) {
    const Transform* p = parent();
    // Solves parent * local = world for local. Normalising stops rounding errors from building up
    // over repeated turns.
    localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
Vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) { localRotation = EulerToQuat(degrees); }

Mat4 Transform::worldToLocalMatrix() const {
    const WorldPose& pose = World();
    if (!pose.inverseMade) {
        // Written through world_ because pose is a const view of the same cached object. MakeWorld
        // clears the flag whenever the matrix changes.
        world_.inverse = glm::inverse(pose.matrix);
        world_.inverseMade = true;
    }
    return world_.inverse;
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(World().matrix * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    const Vec3 direction = worldTarget - position();
    // A target within a millionth of a unit (squared, 1e-12) gives no usable direction, so the
    // rotation is kept.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
    const Quat turn = EulerToQuat(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
        // about the world's.
        localRotation = glm::normalize(localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        localRotation = glm::normalize(localRotation * AngleAxis(degrees, axis));
    } else {
        SetRotation(AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(const Vec3& worldPoint, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Swings the offset from the point: from x = 3 around x = 1, a turn of 180 degrees about the y
    // axis leads to x = -1.
    SetPosition(worldPoint + turn * (position() - worldPoint));
    SetRotation(turn * rotation());
}

}  // namespace engine
