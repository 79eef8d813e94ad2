#include "game/physics/PocketPull.h"

#include <algorithm>

#include "game/core/SharedConstants.h"

namespace game {
namespace {

// At this speed or more a ball is no longer drawn in.
constexpr float kPullBelowSpeed = 6.0f;
constexpr float kWeakestPull = 2.5f;
constexpr float kStrongestPull = 3.1f;
constexpr float kAtCentre = 0.00001f;

// The middle pockets, whose narrow mouths would throw a fast ball out again.
bool RedirectsFastBalls(int tTN) { return tTN == 1 || tTN == 4; }

engine::Vec3 TowardCentre(const engine::Vec3& volumePosition, const engine::Vec3& position) {
    const engine::Vec3 centre{volumePosition.x, SharedConstants::CUEBALL_START_POS.y, volumePosition.z};
    const engine::Vec3 offset = centre - position;
    const float distance = glm::length(offset);
    return distance <= kAtCentre ? engine::Vec3(0.0f) : offset / distance;
}

}  // namespace

PocketPull PocketPullFor(int tTN, const engine::Vec3& volumePosition, const engine::Vec3& position,
                         const engine::Vec3& velocity) {
    const engine::Vec3 direction = TowardCentre(volumePosition, position);
    const float speed = glm::length(velocity);
    if (speed < kPullBelowSpeed)
        return {PocketPull::Kind::Impulse, direction * std::clamp(speed, kWeakestPull, kStrongestPull)};
    if (RedirectsFastBalls(tTN)) return {PocketPull::Kind::Redirect, direction * speed};
    return {PocketPull::Kind::Release};
}

}  // namespace game
