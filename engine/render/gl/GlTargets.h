#pragma once
// The device's own offscreen images: the multisampled scene target the screen cameras draw into, the
// single-sampled image it resolves to, and pairs of images the blur ping-pongs between. Made when a
// size is first needed and kept, so a running scene creates none; a screen blur's go back when it
// ends or changes size.
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "engine/math/PixelSize.h"

namespace engine::gl {

// A linear-light colour texture (stored sRGB) with a framebuffer on it.
class ColourTarget {
public:
    explicit ColourTarget(PixelSize size);
    ~ColourTarget();
    ColourTarget(const ColourTarget&) = delete;
    ColourTarget& operator=(const ColourTarget&) = delete;

    PixelSize size() const { return size_; }
    GLuint texture() const { return texture_; }
    GLuint framebuffer() const { return framebuffer_; }

private:
    PixelSize size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

// Colour and depth with `samples` samples a pixel (0: one, not multisampled, and then the colour is a
// texture that later passes sample directly). The depth may cover only the colour's bottom-left
// corner: a picture drawn smaller there needs no more. A framebuffer is only as large as its
// smallest image, so what writes or reads the whole colour goes through one without the depth.
class SceneTarget {
public:
    SceneTarget(PixelSize size, int samples, PixelSize depthSize);
    SceneTarget(PixelSize size, int samples) : SceneTarget(size, samples, size) {}
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Gives the depth this size, keeping it if it has it already.
    void FitDepth(PixelSize depthSize);

    PixelSize size() const { return size_; }
    // Colour and depth, to draw the scene into.
    GLuint framebuffer() const { return framebuffer_; }
    // 0 when multisampled: the colour texture, and a framebuffer of it alone.
    GLuint texture() const { return picture_ ? picture_->texture() : 0; }
    GLuint colourFramebuffer() const { return picture_ ? picture_->framebuffer() : 0; }

private:
    PixelSize size_;
    int samples_;
    PixelSize depthSize_{0, 0};
    // Multisampled colour, or the single-sampled picture.
    GLuint colour_ = 0;
    std::unique_ptr<ColourTarget> picture_;
    GLuint depth_ = 0;
    GLuint framebuffer_ = 0;
};

// Two images of one size, each made when first used: a blur at its output's size needs only one.
class BlurPair {
public:
    explicit BlurPair(PixelSize size) : size_(size) {}

    PixelSize size() const { return size_; }
    ColourTarget& A() { return Made(a_); }
    ColourTarget& B() { return Made(b_); }
    int made() const { return (a_ ? 1 : 0) + (b_ ? 1 : 0); }

private:
    ColourTarget& Made(std::unique_ptr<ColourTarget>& image) {
        if (!image) image = std::make_unique<ColourTarget>(size_);
        return *image;
    }

    PixelSize size_;
    std::unique_ptr<ColourTarget> a_;
    std::unique_ptr<ColourTarget> b_;
};

// The size an image of `size` that is shown at `shown` is blurred at: the shown size halved
// `downsample` times, or without down-sampling the image's own.
PixelSize BlurredSize(PixelSize size, PixelSize shown, int downsample);

// Blur pairs by size: one per down-sampling step of each image that is blurred.
class BlurPairs {
public:
    BlurPair& For(PixelSize size);
    // Lets go of the pairs of every other size: a blur changing its strength moves to another.
    void KeepOnly(PixelSize size);
    // The images made so far, of every size.
    int made() const;
    void Clear() { pairs_.clear(); }

private:
    std::vector<std::unique_ptr<BlurPair>> pairs_;
};

}  // namespace engine::gl
