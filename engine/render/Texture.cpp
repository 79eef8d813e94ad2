/*
 * Builds cube maps and render textures, logging a bad depth or mismatched faces and falling back
 * instead of failing.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// 0 means no depth buffer; 32, for example, warns and becomes 24.
int ValidDepth(int bits) {
    if (bits == 0 || bits == 16 || bits == 24) return bits;
    LogWarning("Render: a render texture depth of " + std::to_string(bits) + " bits is taken as 24");
    return 24;
}

// The common edge length, or 0 on a mismatch; a first face of 4 × 2 fails on its own height.
int FaceSize(const CubeImage& faces) {
    const int size = faces.faces[0].width;
    for (const ImageData& face : faces.faces) {
        if (face.width != size || face.height != size) {
            LogError("Render: cube map faces must be square and of one size");
            return 0;
        }
    }
    return size;
}

}  // namespace

Cubemap::Cubemap(CubeImage faces) : Texture(0, 0), faces_(std::move(faces)) {
    // The base starts at 0 × 0 and is sized here, once the faces are in place; mismatched ones
    // leave it at 0.
    const int size = FaceSize(faces_);
    Resize(size, size);
    wrap = TextureWrap::Clamp;
    filter = TextureFilter::Bilinear;
}

void Cubemap::FreePixels() const {
    for (ImageData& face : faces_.faces) face.FreePixels();
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depthBits_(ValidDepth(depthBits)) {
    wrap = TextureWrap::Clamp;
    filter = TextureFilter::Bilinear;
}

std::shared_ptr<Texture2D> MakeDrawnTexture(ImageData image) {
    auto texture = std::make_shared<Texture2D>(std::move(image));
    // The pixels go after the first upload, so callers must not count on reading them later.
    texture->freeAfterUpload = true;
    return texture;
}

std::shared_ptr<Cubemap> MakeDrawnCubemap(CubeImage faces) {
    auto cube = std::make_shared<Cubemap>(std::move(faces));
    cube->freeAfterUpload = true;
    return cube;
}

}  // namespace engine
