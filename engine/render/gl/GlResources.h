#pragma once
// The GL objects behind meshes, textures and render textures. A registry of the device knows every
// one alive, so that when the device (and its context) goes first it deletes their names and the
// assets that still hold them let go without touching GL.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_set>

#include "engine/render/GpuResource.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

class GlResource;

class GlRegistry {
public:
    GlRegistry() = default;
    ~GlRegistry();
    GlRegistry(const GlRegistry&) = delete;
    GlRegistry& operator=(const GlRegistry&) = delete;

    void Add(GlResource& resource) { live_.insert(&resource); }
    void Remove(GlResource& resource) { live_.erase(&resource); }
    std::size_t liveCount() const { return live_.size(); }

private:
    std::unordered_set<GlResource*> live_;
};

class GlResource : public GpuResource {
public:
    GlResource(GlRegistry& registry, std::uint64_t version);
    GlResource(const GlResource&) = delete;
    GlResource& operator=(const GlResource&) = delete;

    // Made by this registry and still matching the CPU data.
    bool Current(const GlRegistry& registry, std::uint64_t version) const {
        return registry_ == &registry && version_ == version;
    }

protected:
    // Each concrete resource calls this from its destructor, while it is still whole.
    void Retire();
    virtual void DeleteNames() = 0;

private:
    friend class GlRegistry;
    GlRegistry* registry_;
    std::uint64_t version_;
};

class GlMesh final : public GlResource {
public:
    GlMesh(GlRegistry& registry, const Mesh& mesh);
    ~GlMesh() override { Retire(); }
    void Draw() const;

private:
    void DeleteNames() override;
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
};

// A 2D picture or a cube map.
class GlTexture final : public GlResource {
public:
    GlTexture(GlRegistry& registry, const Texture& texture, bool anisotropy);
    ~GlTexture() override { Retire(); }
    GLuint name() const { return texture_; }

private:
    void DeleteNames() override;
    GLuint texture_ = 0;
};

// A render texture: colour texture, optional depth buffer, and the framebuffer joining them.
class GlRenderTarget final : public GlResource {
public:
    GlRenderTarget(GlRegistry& registry, const RenderTexture& texture);
    ~GlRenderTarget() override { Retire(); }
    GLuint colour() const { return colour_; }
    GLuint framebuffer() const { return framebuffer_; }

private:
    void DeleteNames() override;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLuint framebuffer_ = 0;
};

// Sampler state from the texture's settings, on the texture bound to `target`.
void ApplySampling(GLenum target, const Texture& texture, bool anisotropy, bool mipmapped);

// Feeds shader input `index` with `components` floats at `offset` in each vertex of the bound
// array buffer.
void FloatAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset);

}  // namespace engine::gl
