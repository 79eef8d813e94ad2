/*
 * Limits the blur's settings as they are read; the fields keep what was stored, so a downsample of
 * 5 reads as 2.
 */
#include "engine/render/BlurEffect.h"

#include <algorithm>

namespace engine {

int BlurEffect::clampedDownsample() const { return std::clamp(downsample, 0, 2); }
float BlurEffect::clampedBlurSize() const { return std::clamp(blurSize, 0.0f, 10.0f); }
int BlurEffect::clampedIterations() const { return std::clamp(iterations, 0, 4); }

}  // namespace engine
