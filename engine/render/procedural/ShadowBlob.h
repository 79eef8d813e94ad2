#pragma once
// The soft round shadow drawn on the cloth under each ball: black, opaque at the centre and fading
// to nothing at the edge of the picture's inscribed circle.
#include "engine/render/ImageData.h"

namespace engine {

struct ShadowBlobSettings {
    int size = 64;          // width and height in pixels
    float opacity = 0.75f;  // alpha at the centre
    float softness = 0.7f;  // the outer fraction of the radius over which it fades, 0..1
};
ImageData MakeShadowBlob(const ShadowBlobSettings& settings = {});

}  // namespace engine
