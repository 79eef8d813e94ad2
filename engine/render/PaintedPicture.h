#pragma once
// A picture made by code: painted at once where a device will draw it, so that a windowed game never
// waits for a picture as it first shows it, and otherwise only when something first asks for its
// pixels, so that a headless run, which draws nothing, does not paint the avatars, the cloth or the
// cues that no one looks at. Like MakeDrawnTexture's, its pixels leave the CPU once uploaded.
#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture2D> PaintedPicture(int width, int height, std::function<ImageData()> paint);

}  // namespace engine
