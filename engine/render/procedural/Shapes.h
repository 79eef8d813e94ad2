#pragma once
// The primitive meshes, centred on the origin with +y as their axis. UVs run as the picture is seen
// from outside: u to the right, v upward (v = 1 is the top row of the picture). Counts below a
// shape's minimum are raised to it; sizes must be positive.
#include "engine/math/Vector.h"
#include "engine/render/MeshData.h"

namespace engine {

// u runs once around, starting and ending at +z (the seam, away from a camera that looks along +z),
// v from the −y pole (0) to the +y pole (1).
struct SphereSettings {
    float radius = 0.5f;
    int segments = 32;  // around; at least 3
    int rings = 16;     // pole to pole; at least 2
};
MeshData MakeSphere(const SphereSettings& settings = {});

// Each face spans UV 0..1, upright for the four sides; the top and bottom have v toward +z.
MeshData MakeBox(const Vec3& size = Vec3{1.0f});

// Side-face UVs as for the box, spread over the rounded edges too.
struct RoundedBoxSettings {
    Vec3 size{1.0f};
    float cornerRadius = 0.1f;  // at most half the smallest side
    int cornerSegments = 4;     // steps around each rounded edge; rounded up to even
};
MeshData MakeRoundedBox(const RoundedBoxSettings& settings = {});

// Height along y, centred. The side's UVs run as the sphere's; a cap lays the picture flat across
// itself, u to the right as seen from outside (+x from above, −x from below) and v toward +z.
struct CylinderSettings {
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 32;   // around; at least 3
    bool capped = true;  // without caps it is an open tube
};
MeshData MakeCylinder(const CylinderSettings& settings = {});

// `height` is the whole length, tip to tip, at least the diameter. v follows the height.
struct CapsuleSettings {
    float radius = 0.5f;
    float height = 2.0f;
    int segments = 32;  // around; at least 3
    int rings = 8;      // per hemisphere, pole to equator; at least 1
};
MeshData MakeCapsule(const CapsuleSettings& settings = {});

// A ring in the xz plane around +y. u runs around the ring as the sphere's does; v once around the
// tube, starting on the outer equator and going up first.
struct TorusSettings {
    float majorRadius = 0.5f;  // centre to the middle of the tube
    float minorRadius = 0.1f;  // the tube's own radius, less than majorRadius
    int segments = 48;         // around the ring; at least 3
    int sides = 16;            // around the tube; at least 3
};
MeshData MakeTorus(const TorusSettings& settings = {});

// A rectangle of `size` (width along u, height along v) facing `normal`. Facing ±y its v runs
// toward +z; otherwise v runs as near +y as the plane allows. With normal −z it faces a camera that
// looks along +z, u to that camera's right.
struct QuadSettings {
    Vec2 size{1.0f};
    Vec3 normal = kUp;
};
MeshData MakeQuad(const QuadSettings& settings = {});

}  // namespace engine
