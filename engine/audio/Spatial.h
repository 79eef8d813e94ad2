#pragma once
// How far away and to which side a sound is heard. Pan is the side the source lies on, the dot
// product of the direction to it with the listener's right; distance follows a logarithmic
// rolloff: full level within minDistance, then minDistance / distance, held from maxDistance on.
// spatialBlend fades between a plain 2D sound (0: centred, no rolloff) and that 3D one (1).
// No Doppler, no occlusion, no elevation cues.
#include "engine/math/Vector.h"

namespace engine {

struct ListenerPose {
    Vec3 position{0.0f};
    // Unit length; the listener transform's right().
    Vec3 right = kRight;
};

struct SpatialSettings {
    float spatialBlend = 0.0f;
    // Scene units.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

struct SpatialGain {
    // Multiplies the volume.
    float attenuation = 1.0f;
    float pan = 0.0f;
};

SpatialGain Spatialise(const ListenerPose& listener, const Vec3& source, const SpatialSettings& settings);

}  // namespace engine
