#pragma once
// The OpenGL 3.3 core device (GLES 3.0 compatible shaders), on the context the window made current.
// Screen cameras draw into a 4× multisampled sRGB target (fewer samples where the GPU has fewer),
// which the end of the frame resolves onto the window, or, when a screen camera has a blur, into an
// image that is blurred and then written to the window with the sRGB encoding done in the shader (a
// blur that shrinks the picture gets a single-sampled target, which it reads directly). Lighting and
// blending happen in linear light. Meshes and textures are uploaded once, on their first draw; lines
// stream through one buffer kept for the purpose. After EndFrame the window's framebuffer is bound with
// alpha blending on and depth off: the state the UI draws in.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlTargets.h"

namespace engine::gl {

struct GlDeviceSettings {
    // Samples per pixel of the screen image, capped by what the GPU has; below 2, none.
    int samples = 4;
};

class GlDevice final : public RenderDevice {
public:
    // nullptr with a reason when the context lacks what the device needs or a shader fails.
    static std::unique_ptr<GlDevice> Create(std::string& error, const GlDeviceSettings& settings = {});
    ~GlDevice() override;

    std::string description() const override;
    void BeginFrame(PixelSize screen) override;
    void DrawCamera(const CameraPass& pass) override;
    void EndFrame() override;
    void DrawScreenQuads(std::span<const ScreenQuad> quads, const Texture* texture) override;
    ImageData ReadScreen() override;
    ImageData ReadTexture(const RenderTexture& texture) override;

    // Samples per pixel of the screen target: 4, or fewer where the GPU has fewer.
    int samples() const { return samples_; }
    // GL objects made for meshes and textures, alive now.
    std::size_t resourceCount() const { return registry_.liveCount(); }

private:
    GlDevice();
    bool Init(const GlDeviceSettings& settings, std::string& error);
    bool CompilePrograms(std::string& error);
    void MakeStreamingBuffers();
    GlProgram* LitProgram(unsigned features, std::string& error);

    GlMesh& Prepare(const Mesh& mesh);
    GLuint TextureName(const Texture& texture);
    GlRenderTarget& Prepare(const RenderTexture& texture);

    void EnsureScreenTargets(PixelSize screen);
    SceneTarget& ScreenTargetFor(const std::optional<BlurSettings>& blur);
    void BindTarget(const CameraPass& pass);
    void Clear(const CameraPass& pass);
    void SetPassUniforms(GlProgram& program, const CameraPass& pass);
    GlProgram& ProgramFor(const Material& material, const CameraPass& pass);
    void SetMaterial(GlProgram& program, const Material& material, const CameraPass& pass);
    void BindTexture(int unit, GLenum target, GLuint name);
    void DrawMeshes(const std::vector<MeshDraw>& draws, const CameraPass& pass);
    void DrawLines(const CameraPass& pass);
    // Where a blur's last pass writes; the window takes display (sRGB-encoded) values.
    struct BlurOutput {
        GLuint framebuffer;
        PixelSize size;
        bool window;
    };
    void Blur(GLuint source, PixelSize size, const BlurSettings& blur, const BlurOutput& output);
    void BindBlurOutput(GlProgram& program, const BlurOutput& output);
    void DrawFullScreen(GlProgram& program, GLuint source);
    void ShowScene();
    void EnterUiState();

    GlRegistry registry_;
    // One per set of lit features, compiled when first needed.
    std::array<std::unique_ptr<GlProgram>, kLitFeatureSets> lit_;
    std::unique_ptr<GlProgram> unlit_, shadowBlob_, copy_, downsample_, blur_, screenQuad_;
    int samples_ = 0;
    bool anisotropy_ = false;
    GLuint emptyVertexArray_ = 0;
    GLuint whiteTexture_ = 0;
    GLuint lineVertexArray_ = 0, lineVertices_ = 0, lineIndices_ = 0;
    GLuint quadVertexArray_ = 0, quadVertices_ = 0;

    PixelSize screen_;
    std::unique_ptr<SceneTarget> scene_, shrunkScene_;
    // Where this frame's screen cameras draw: one of the two above.
    SceneTarget* screenTarget_ = nullptr;
    std::unique_ptr<ColourTarget> resolved_;
    BlurPairs blurPairs_;
    bool screenDrawn_ = false;
    std::optional<BlurSettings> screenBlur_;

    // Reused every frame.
    std::vector<LineVertex> lineStaging_;
    struct QuadVertex {
        Vec2 position;
        Vec2 uv;
        Vec4 colour;
    };
    std::vector<QuadVertex> quadStaging_;
    const Material* boundMaterial_ = nullptr;
};

}  // namespace engine::gl
