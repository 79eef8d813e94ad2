#pragma once
// The tags the table's colliders carry and what the game reads from them: the object balls, the
// straight cushion faces, the cushion ends at the pocket mouths and the walls inside the pockets.
// The cue ball carries none; it is told by its name.
#include "engine/physics/Collider.h"

namespace game::tags {

inline constexpr const char* kBall = "ballTag";
inline constexpr const char* kCushion = "colSideTag";
inline constexpr const char* kCushionEnd = "colSideEndTag";
inline constexpr const char* kPocketWall = "colHoleTag";
inline constexpr const char* kCueBallName = "cueBall";

inline bool IsCushion(const engine::Collider& collider) {
    return collider.CompareTag(kCushion) || collider.CompareTag(kCushionEnd);
}
// What a ball thuds against: a cushion, its end, or a pocket's wall.
inline bool IsTableEdge(const engine::Collider& collider) {
    return IsCushion(collider) || collider.CompareTag(kPocketWall);
}

}  // namespace game::tags
