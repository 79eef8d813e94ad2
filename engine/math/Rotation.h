#pragma once
// Euler angles in degrees, applied z, then x, then y (roll, pitch, yaw), as the whole game uses
// them. Read back, angles lie in [0, 360); pitch comes back in [0, 90] or [270, 360).
#include "engine/math/Vector.h"

namespace engine {

Quat EulerToQuat(const Vec3& degrees);
Vec3 QuatToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);

// The direction a yaw of θ degrees faces: (sin θ, 0, cos θ).
Vec3 ForwardAtYaw(float degrees);

// A rotation whose forward is `forward` and whose up leans toward `up`; identity for a zero forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

}  // namespace engine
