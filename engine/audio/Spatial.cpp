/*
 * Turns a listener pose and a source position into a volume factor and a pan, keeping nothing
 * between calls.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>

namespace engine {

SpatialGain Spatialise(const ListenerPose& listener, const Vec3& source, const SpatialSettings& settings) {
    const float blend = std::clamp(settings.spatialBlend, 0.0f, 1.0f);
    if (blend == 0.0f) return {};
    const Vec3 offset = source - listener.position;
    const float distance = glm::length(offset);
    const float nearest = std::max(settings.minDistance, 1e-4f);
    // The inner max keeps the clamp's bounds in order when maxDistance is below minDistance;
    // distance 4 with minDistance 1 gives 0.25.
    const float rolloff = nearest / std::clamp(distance, nearest, std::max(nearest, settings.maxDistance));
    // Closer than a hair there is no side to pan to.
    const float side = distance > 1e-4f ? glm::dot(offset / distance, listener.right) : 0.0f;
    return {1.0f + (rolloff - 1.0f) * blend, std::clamp(side, -1.0f, 1.0f) * blend};
}

}  // namespace engine
