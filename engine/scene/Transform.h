#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the world pose they
// make. The local values are plain fields that code anywhere may write, even through a reference it
// holds, so a change cannot announce itself: the world pose is kept instead beside the local values
// and the parent's pose it was made from, and made again on a read that finds either of them
// changed. A read costs a comparison per ancestor rather than a matrix product, and gives exactly
// what working it out afresh would. Scale is assumed free of shear.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    // While one lives, no local value is written: each transform is checked against its parent once,
    // however many of its descendants are read (the physics world reading a hundred colliders under a
    // few shared parents). Reading only, as the name says; one inside another is part of the outer.
    class SteadyReads {
    public:
        SteadyReads();
        ~SteadyReads();
        SteadyReads(const SteadyReads&) = delete;
        SteadyReads& operator=(const SteadyReads&) = delete;

    private:
        bool outer_;
    };

    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    void SetParent(Transform* parent, bool keepWorld = true);

    Vec3 localPosition{0.0f};
    Quat localRotation = kIdentityRotation;
    Vec3 localScale{1.0f};

    Vec3 position() const { return World().position; }
    void SetPosition(const Vec3& world);
    Quat rotation() const { return World().rotation; }
    void SetRotation(const Quat& world);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);
    // The product of the scales up the chain, ignoring rotation.
    Vec3 lossyScale() const { return World().lossyScale; }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    Mat4 localToWorldMatrix() const { return World().matrix; }
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    // Changes whenever the world pose does (the object's or an ancestor's local values, or its
    // parent); never the same for two different poses of any transform, so a reader that keeps it can
    // tell whether anything moved since it looked.
    std::uint64_t worldVersion() const { return World().version; }

    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);
    void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vec3& worldPoint, const Vec3& axis, float degrees);

private:
    struct WorldPose {
        // What it was made from: the local values, and the parent's version (0 for none).
        Vec3 fromPosition{0.0f};
        Quat fromRotation = kIdentityRotation;
        Vec3 fromScale{1.0f};
        std::uint64_t fromParent = 0;
        // 0 until first made.
        std::uint64_t version = 0;
        Mat4 matrix{1.0f};
        Vec3 position{0.0f};
        Quat rotation = kIdentityRotation;
        Vec3 lossyScale{1.0f};
        // The inverse costs more than the rest together and few readers want it: made on demand.
        bool inverseMade = false;
        Mat4 inverse{1.0f};
    };

    // The world pose, made again first where it is out of date.
    const WorldPose& World() const;
    bool WorldCurrent(std::uint64_t parentVersion) const;
    void MakeWorld(const Transform* parent, std::uint64_t parentVersion) const;

    GameObject* owner_;
    mutable WorldPose world_;
    // The steady stretch in which the world pose was last checked (0: outside one).
    mutable std::uint64_t checkedIn_ = 0;
};

}  // namespace engine
