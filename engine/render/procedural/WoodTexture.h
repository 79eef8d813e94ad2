#pragma once
// Wood grain for the table's frame: growth rings that wander, and fine fibres along the grain. The
// grain runs along u (left to right in the picture); the texture tiles both ways.
#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/ImageData.h"
#include "engine/render/Texture.h"

namespace engine {

enum class WoodStain { Dark, Light };

struct WoodSettings {
    WoodStain stain = WoodStain::Dark;
    int width = 512;   // along the grain
    int height = 256;  // across it
    int rings = 14;    // growth rings across the height
    std::uint64_t seed = 1;
};
ImageData MakeWoodTexture(const WoodSettings& settings = {});
// The same as a texture, painted when wanted (see PaintedPicture).
std::shared_ptr<Texture2D> WoodPicture(const WoodSettings& settings = {});

// The stain's two tones, sRGB 0..1: the soft early wood and the dense late wood of each ring.
struct WoodTones {
    Vec3 early;
    Vec3 late;
};
WoodTones WoodStainTones(WoodStain stain);

}  // namespace engine
