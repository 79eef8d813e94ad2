#pragma once
// A picture made by code, painted only when something first asks for its pixels: a device as it first
// draws it, or a reader. The avatars, the cues, the cloths and prints not chosen are never painted
// until they show, so they cost no memory meanwhile (a headless run paints none of them). Without
// an engine it is painted at once. Like MakeDrawnTexture's, its pixels leave the CPU once uploaded.
#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture2D> PaintedPicture(int width, int height, std::function<ImageData()> paint);

}  // namespace engine
