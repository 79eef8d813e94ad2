/*
 * Allocates the GL textures, renderbuffers and framebuffers behind the offscreen images and frees
 * them with the object that owns them. A SceneTarget takes its colour from either a multisampled
 * renderbuffer or a ColourTarget, and its own framebuffer joins that colour to a depth
 * renderbuffer. Making either kind of target needs a current GL context and leaves a different
 * framebuffer bound.
 */
#include "engine/render/gl/GlTargets.h"

#include <algorithm>
#include <memory>

namespace engine::gl {

namespace {

GLuint MakeColourTexture(PixelSize size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // With one mip level and GL's default minifying filter, which expects a full chain, the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

ColourTarget::ColourTarget(PixelSize size) : size_(size), texture_(MakeColourTexture(size)) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

ColourTarget::~ColourTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

SceneTarget::SceneTarget(PixelSize size, int samples, PixelSize depthSize) : size_(size), samples_(samples) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples > 0) {
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_SRGB8_ALPHA8, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    } else {
        picture_ = std::make_unique<ColourTarget>(size);
        // Making the ColourTarget bound its own framebuffer, so this one has to be bound again
        // before anything is attached.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_->texture(), 0);
    }
    glGenRenderbuffers(1, &depth_);
    FitDepth(depthSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

// New storage goes under the same renderbuffer name, so the framebuffer's attachment stands, but
// the old depth values are lost.
void SceneTarget::FitDepth(PixelSize depthSize) {
    if (depthSize == depthSize_) return;
    depthSize_ = depthSize;
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, depthSize.width,
                                     depthSize.height);
}

// picture_ is destroyed after this body, so its texture outlives the framebuffer that refers to
// it.
SceneTarget::~SceneTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
}

PixelSize BlurredSize(PixelSize size, PixelSize shown, int downsample) {
    if (downsample <= 0) return size;
    const int scale = 1 << downsample;
    // 1920×1080 with downsample 2 gives 480×270; a side of 5 with downsample 3 would divide to 0
    // and is held at 1.
    return {std::max(1, shown.width / scale), std::max(1, shown.height / scale)};
}

BlurPair& BlurPairs::For(PixelSize size) {
    for (const auto& pair : pairs_) {
        if (pair->size() == size) return *pair;
    }
    // Held by pointer, so a reference returned earlier survives the vector growing; KeepOnly and
    // Clear can end it.
    pairs_.push_back(std::make_unique<BlurPair>(size));
    return *pairs_.back();
}

void BlurPairs::KeepOnly(PixelSize size) {
    std::erase_if(pairs_, [size](const std::unique_ptr<BlurPair>& pair) { return pair->size() != size; });
}

int BlurPairs::made() const {
    int count = 0;
    for (const auto& pair : pairs_) count += pair->made();
    return count;
}

}  // namespace engine::gl
