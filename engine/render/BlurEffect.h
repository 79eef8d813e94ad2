#pragma once
// A full-screen blur on its camera's image, enabled and disabled with the component. Run as GPU
// passes: the image is shrunk by 2^downsample, then each iteration blurs it vertically and
// horizontally with a 7-tap Gaussian whose spread is blurSize (in full-size pixels) plus the
// iteration's number. Size 0 with one iteration leaves a full-size image as it was.
#include "engine/scene/Component.h"

namespace engine {

class BlurEffect : public Component {
public:
    // 0 … 2: each step halves the blurred image's width and height.
    int downsample = 1;
    // 0 … 10.
    float blurSize = 3.0f;
    // 0 … 4.
    int iterations = 2;

    int clampedDownsample() const;
    float clampedBlurSize() const;
    int clampedIterations() const;
};

}  // namespace engine
