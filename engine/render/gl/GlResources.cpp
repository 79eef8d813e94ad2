/*
 * Turns CPU meshes, textures and render textures into GL objects and ties their lifetime to a
 * registry. Each constructor enters the resource in the registry through the GlResource base, then
 * creates and fills its names. Deletion comes from whichever side goes first: the resource's
 * destructor through Retire(), or the registry's destructor, which clears the back pointer so that
 * a later Retire() does nothing. Both paths end in DeleteNames() and need the context current. A
 * texture is bound, uploaded and given its sampling state before its CPU pixels may be freed.
 */
#include "engine/render/gl/GlResources.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

GLenum ColourFormat(const Texture& texture) {
    return texture.colourSpace == ColourSpace::Srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
}

// Point filtering reads only the full-size level here, so no mipmaps are built for it even if the
// texture asks for them.
bool Mipmapped(const Texture& texture) { return texture.mipmaps && texture.filter != TextureFilter::Point; }

// GL's first row is the bottom one; pictures are stored top row first.
template <typename Pixel>
std::vector<Pixel> BottomUp(const std::vector<Pixel>& pixels, int width, int height) {
    std::vector<Pixel> rows(pixels.size());
    // Nothing to turn over once the pixels have been freed.
    if (pixels.empty()) return rows;
    for (int y = 0; y < height; ++y) {
        // With height 3, row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
        std::copy_n(&pixels[static_cast<std::size_t>(y) * width], width,
                    &rows[static_cast<std::size_t>(height - 1 - y) * width]);
    }
    return rows;
}

// One byte a texel, read back as (1, 1, 1, alpha) by the texture's swizzle.
void UploadAlpha(const AlphaTexture& texture) {
    const AlphaImage& image = texture.image();
    const std::vector<std::uint8_t> rows = BottomUp(image.alpha, image.width, image.height);
    // Rows are packed without padding. Under GL's default alignment of 4, a 5-texel row of single
    // bytes would be read as 8 bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 rows.empty() ? nullptr : rows.data());
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    if (Mipmapped(texture)) glGenerateMipmap(GL_TEXTURE_2D);
}

void UploadImage(const Texture2D& texture) {
    const ImageData& image = texture.image();
    const std::vector<Rgba8> rows = BottomUp(image.pixels, image.width, image.height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(ColourFormat(texture)), image.width, image.height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, rows.empty() ? nullptr : rows.data());
    if (Mipmapped(texture)) glGenerateMipmap(GL_TEXTURE_2D);
}

// A cube face's top row looks toward +y (toward -z on the ±y faces), as GL's cube lookup reads it.
void UploadCube(const Cubemap& cube) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int face = 0; face < 6; ++face) {
        const ImageData& image = cube.faces().faces[static_cast<std::size_t>(face)];
        // The six face targets are consecutive values, so the faces have to be stored as +x, -x,
        // +y, -y, +z, -z.
        glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0,
                     static_cast<GLint>(ColourFormat(cube)), image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.empty() ? nullptr : image.pixels.data());
    }
    if (Mipmapped(cube)) glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
}

// A picture freed after an upload to an earlier device has nothing left to give this one.
bool PixelsGone(const Texture& texture) {
    switch (texture.kind()) {
        case TextureKind::Image2D:
            return static_cast<const Texture2D&>(texture).image().pixels.empty();
        case TextureKind::Alpha2D:
            return static_cast<const AlphaTexture&>(texture).image().alpha.empty();
        case TextureKind::Cube:
            return static_cast<const Cubemap&>(texture).faces().faces[0].pixels.empty();
        case TextureKind::Render:
            break;
    }
    return false;
}

void Upload(const Texture& texture) {
    switch (texture.kind()) {
        case TextureKind::Image2D:
            UploadImage(static_cast<const Texture2D&>(texture));
            break;
        case TextureKind::Alpha2D:
            UploadAlpha(static_cast<const AlphaTexture&>(texture));
            break;
        case TextureKind::Cube:
            UploadCube(static_cast<const Cubemap&>(texture));
            break;
        case TextureKind::Render:
            break;
    }
}

}  // namespace

GlRegistry::~GlRegistry() {
    // DeleteNames() leaves live_ alone, so the loop's iterators stay valid. Calling Retire() here
    // instead would erase from the set while it is being walked.
    for (GlResource* resource : live_) {
        resource->DeleteNames();
        resource->registry_ = nullptr;
    }
}

GlResource::GlResource(GlRegistry& registry, std::uint64_t version)
    : registry_(&registry), version_(version) {
    registry.Add(*this);
}

// DeleteNames() is pure virtual in this class, so the derived destructor has to make this call: by
// the time the base destructor runs, the override is gone. A second call finds registry_ null and
// returns.
void GlResource::Retire() {
    if (!registry_) return;
    registry_->Remove(*this);
    registry_ = nullptr;
    DeleteNames();
}

void ApplySampling(GLenum target, const Texture& texture, bool anisotropy, bool mipmapped) {
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    if (target == GL_TEXTURE_CUBE_MAP) glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter expects mipmaps and would leave a texture without them
    // incomplete, so one is always set. With mipmaps, bilinear takes the nearest level and
    // trilinear blends two; without them both are plain linear.
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    if (texture.filter == TextureFilter::Point) minFilter = magFilter = GL_NEAREST;
    if (mipmapped && texture.filter == TextureFilter::Bilinear) minFilter = GL_LINEAR_MIPMAP_NEAREST;
    if (mipmapped && texture.filter == TextureFilter::Trilinear) minFilter = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);
    if (anisotropy && texture.filter == TextureFilter::Trilinear && texture.anisoLevel > 1) {
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(texture.anisoLevel));
    }
}

GlMesh::GlMesh(GlRegistry& registry, const Mesh& mesh) : GlResource(registry, mesh.gpu.version) {
    const MeshData& data = mesh.data();
    indexCount_ = static_cast<GLsizei>(data.indices.size());
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // The vertex array records the index buffer binding and the attribute layout, so it is bound
    // before either is set.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Each attribute captures the buffer bound to GL_ARRAY_BUFFER at this moment. Slot 3, the
    // colour in the shaders, stays disabled, so a draw reads the context's current constant value
    // for it.
    FloatAttribute(0, 3, stride, offsetof(Vertex, position));
    FloatAttribute(1, 3, stride, offsetof(Vertex, normal));
    FloatAttribute(2, 2, stride, offsetof(Vertex, uv));
    // Unbinding keeps later index buffer binds from changing this mesh.
    glBindVertexArray(0);
}

void FloatAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

void GlMesh::Draw() const {
    glBindVertexArray(vertexArray_);
    // The null pointer is a byte offset of 0 into the index buffer that the vertex array holds.
    // The vertex array stays bound afterwards.
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void GlMesh::DeleteNames() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

GlTexture::GlTexture(GlRegistry& registry, const Texture& texture, bool anisotropy)
    : GlResource(registry, texture.gpu.version) {
    // A texture of zero width has no picture to lose, so empty pixels are reported only when it
    // has a size.
    if (texture.width() > 0 && PixelsGone(texture))
        LogError("Render: texture '" + texture.name + "' was freed after an upload and is drawn blank");
    const GLenum target = texture.kind() == TextureKind::Cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glGenTextures(1, &texture_);
    glBindTexture(target, texture_);
    Upload(texture);
    ApplySampling(target, texture, anisotropy, Mipmapped(texture));
    // Comes last because Upload() reads the pixels. A GlTexture made from the same texture later
    // finds them empty.
    if (texture.freeAfterUpload) texture.FreePixels();
}

void GlTexture::DeleteNames() { glDeleteTextures(1, &texture_); }

GlRenderTarget::GlRenderTarget(GlRegistry& registry, const RenderTexture& texture)
    : GlResource(registry, texture.gpu.version) {
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(ColourFormat(texture)), texture.width(),
                 texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling(GL_TEXTURE_2D, texture, false, false);
    glGenFramebuffers(1, &framebuffer_);
    // The new framebuffer is still bound when the constructor returns, so the caller has to bind
    // the one it wants to draw to next.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    // A depth of 16 gets 16 bits and any other positive value, such as 32, gets 24. At 0 or below,
    // depth_ stays 0 and nothing is attached.
    if (texture.depth() > 0) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              texture.depth() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                              texture.width(), texture.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
}

void GlRenderTarget::DeleteNames() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
}

}  // namespace engine::gl
