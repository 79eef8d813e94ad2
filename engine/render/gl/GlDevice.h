#pragma once
// The OpenGL 3.3 core device (GLES 3.0 compatible shaders), on the context the window made current.
// On a GPU screen cameras draw 4× multisampled (fewer samples where the GPU has fewer). On a software
// rasteriser, where multisampling costs more than the rest of the frame, they draw single-sampled
// while the picture moves, and multisampled, band by band, for the one frame that draws a still
// picture again at full quality. The frame's 3D picture is kept (resolved, or blurred once when a
// screen camera has a blur) and copied onto the window, so a frame in which only the UI changed
// reuses it. Lighting and blending happen in linear light. Meshes and textures are uploaded once, on
// their first draw; lines stream through one buffer kept for the purpose. Programs are compiled when
// first needed, or ahead of time one per PrepareAhead call; once those are in, the compiler is told
// to let go of its tables after each compile. One that fails is reported once and its draws are
// skipped. After EndFrame the window's framebuffer is bound with alpha blending on and depth off:
// the state the UI draws in. This header keeps GL's own headers to the device's files.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/WindowProbe.h"

namespace engine::gl {

class BlurPairs;
class ColourTarget;
class GlMesh;
class GlProgram;
class GlRegistry;
class GlRenderTarget;
class SceneTarget;
struct ShaderSource;

// What draws: told by the renderer's name unless set. A software rasteriser pays for every pixel and
// sample it shades; a GPU barely notices multisampling.
enum class Rasteriser { Detect, Software, Hardware };

struct GlDeviceSettings {
    // Samples per pixel of a sharp screen picture, capped by what the GPU has; below 2, none. On a
    // GPU every such picture is multisampled; on a software rasteriser only a still one.
    int samples = 4;
    Rasteriser rasteriser = Rasteriser::Detect;
    // The width and height of a moving screen picture as a share of the window's; 0 chooses:
    // kSoftwareMovingScale on a software rasteriser, 1 on a GPU.
    float movingScale = 0.0f;
};

// A software rasteriser multisamples a still picture a sixteenth of the screen at a time (1.8 MB of
// samples rather than 30 MB at 1280 × 720), into a band it keeps only while drawing that picture;
// a GPU draws it whole. Each band draws the scene again, which a still picture, drawn once a stop,
// can afford: about 35 ms against 22 ms for eighths on llvmpipe's threads.
inline constexpr int kSoftwareBands = 16;

// Three quarters each way: 56 % of the pixels to shade, and the table's thinnest lines still whole.
inline constexpr float kSoftwareMovingScale = 0.75f;

class GlDevice final : public RenderDevice {
public:
    // nullptr with a reason when the context lacks what the device needs.
    static std::unique_ptr<GlDevice> Create(std::string& error, const GlDeviceSettings& settings = {});
    ~GlDevice() override;

    std::string description() const override;
    void BeginFrame(PixelSize screen, PictureQuality quality) override;
    void DrawCamera(const CameraPass& pass) override;
    void EndFrame(const Vec4& background) override;
    void ShowLastPicture(const Vec4& background) override;
    bool ShowLastPictureIn(const Vec4& background, const PixelRect& area) override;
    void BeforeShow() override;
    void DrawScreenQuads(std::span<const ScreenQuad> quads, const Texture* texture) override;
    bool PrepareAhead() override;
    bool drawsStillBetter() const override { return !multisampleMoving_ || movingScale_ < 1.0f; }
    ImageData ReadScreen() override;
    ImageData ReadTexture(const RenderTexture& texture) override;

    // Clears the window to `colour` (sRGB): what shows before the first frame is drawn.
    void ClearScreen(PixelSize screen, const Vec4& colour);

    // Samples per pixel of a still screen picture: 4, or fewer where the GPU has fewer.
    int samples() const { return samples_; }
    // The share of the window's width and height a moving picture is drawn at.
    float movingScale() const { return movingScale_; }
    // Whether the window is known to keep each frame shown, so that a frame changing only part of the
    // UI draws only that part.
    bool keepsWindowFrames() const { return windowProbe_.keeps(); }
    // GL objects made for meshes and textures, alive now.
    std::size_t resourceCount() const;
    // Programs compiled so far, and those that failed to compile.
    int programsCompiled() const { return programsCompiled_; }
    int programsFailed() const { return programsFailed_; }
    // The images a screen blur holds: those it blurs through, the kept blurred picture among them when
    // it is smaller than the window.
    int screenBlurImages() const;

private:
    // A program compiled when first asked for; one that fails stays failed.
    struct ProgramSlot {
        std::unique_ptr<GlProgram> program;
        bool failed = false;
    };

    GlDevice();
    bool Init(const GlDeviceSettings& settings, std::string& error);
    void MakeStreamingBuffers();
    GlProgram* Program(ProgramSlot& slot, const char* name, const ShaderSource& source,
                       const std::string& defines = {});
    GlProgram* LitProgram(unsigned features);
    GlProgram* Fixed(int which);
    void ReleaseCompiler();

    GlMesh& Prepare(const Mesh& mesh);
    unsigned TextureName(const Texture& texture);
    GlRenderTarget& Prepare(const RenderTexture& texture);

    void ChooseScreenTarget(const std::optional<BlurSettings>& blur);
    void BindTarget(const CameraPass& pass);
    void DrawContents(const CameraPass& pass);
    void DrawBands();
    void Clear(const CameraPass& pass);
    void SetPassUniforms(GlProgram& program, const CameraPass& pass);
    GlProgram* ProgramFor(const Material& material, const CameraPass& pass);
    void SetMaterial(GlProgram& program, const Material& material, const CameraPass& pass);
    void BindTexture(int unit, unsigned target, unsigned name);
    void DrawMeshes(const std::vector<MeshDraw>& draws, const CameraPass& pass);
    void DrawLines(const CameraPass& pass);
    // An image to blur: the corner of `size` pixels of a texture, which `uvScale` of the texture
    // covers each way.
    struct BlurSource {
        unsigned texture;
        PixelSize size;
        Vec2 uvScale{1.0f};
    };
    // Where a blur's last pass writes.
    // The output may be the image blurred: with nothing to blur, nothing is then done.
    struct BlurOutput {
        unsigned framebuffer;
        unsigned texture;
        PixelSize size;
    };
    // `shown` is the size of the picture the source stands for: one drawn smaller than it is
    // shown is blurred as widely on screen, and down-sampled to the same size.
    void Blur(const BlurSource& source, PixelSize shown, const BlurSettings& blur, const BlurOutput& output,
              BlurPairs& images);
    // Reads `uvScale` of the source each way, from its corner.
    void DrawFullScreen(GlProgram& program, unsigned source, Vec2 uvScale = Vec2(1.0f));
    void KeepPicture();
    // The kept picture, or the background, on the window within the scissor if it is on.
    void PutPicture(const Vec4& background);
    // The kept picture drawn onto the window within the scissor, pixel for pixel as PutPicture
    // copies it; false, and nothing drawn, where it was not kept at the window's full size.
    bool DrawPictureAsKept();
    // The window's bottom-left pixel as it stands.
    static Rgba8 WindowCorner();
    void EnterUiState();

    std::unique_ptr<GlRegistry> registry_;
    // One per set of lit features, and the fixed programs, in the order Fixed() numbers them.
    std::array<ProgramSlot, 32> lit_;
    std::array<ProgramSlot, 7> fixed_;
    int programsCompiled_ = 0;
    int programsFailed_ = 0;
    // What PrepareAhead compiles next, counted through the fixed programs, then kAheadLit.
    std::size_t aheadNext_ = 0;
    // A program has been compiled since the compiler last let go of its tables.
    bool compilerHeld_ = false;
    bool canReleaseCompiler_ = false;
    int samples_ = 0;
    float movingScale_ = 1.0f;
    bool anisotropy_ = false;
    unsigned emptyVertexArray_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned lineVertexArray_ = 0, lineVertices_ = 0, lineIndices_ = 0;
    unsigned quadVertexArray_ = 0, quadVertices_ = 0;

    PixelSize screen_;
    PictureQuality quality_ = PictureQuality::Moving;
    bool inFrame_ = false;
    // Made at the first frame that needs each: the single-sampled scene, whose colour is the kept
    // picture unless blurred smaller; the multisampled band (on a software rasteriser, for each still
    // picture only).
    std::unique_ptr<SceneTarget> single_, multi_;
    std::unique_ptr<BlurPairs> blurPairs_;
    // The screen blur's own, given back once a frame is drawn without it.
    std::unique_ptr<BlurPairs> screenBlurPairs_;
    // Bands a multisampled picture is drawn in, and whether moving pictures are multisampled too.
    int bands_ = 1;
    bool multisampleMoving_ = true;
    // This frame's screen cameras draw band by band (a still picture), kept until the frame's end.
    bool banded_ = false;
    std::vector<const CameraPass*> deferred_;
    // The band being drawn: what maps the screen's clip space onto it, and its first row.
    Mat4 bandMatrix_{1.0f};
    Vec2 bandOffset_{0.0f};
    bool screenDrawn_ = false;
    std::optional<BlurSettings> screenBlur_;
    // What the frame's screen cameras draw into: all of single_, or its bottom-left corner.
    PixelSize pictureRegion_;
    // The viewport of the pass being drawn.
    PixelSize viewport_;
    // The framebuffer holding the kept picture and its texture, the window size it was made for and
    // the corner of it that holds the picture; none before a screen camera drew.
    unsigned picture_ = 0;
    unsigned pictureTexture_ = 0;
    PixelSize pictureSize_;
    PixelSize pictureShown_;
    // Whether the window keeps a frame once shown, so that the next may redraw only a part of it.
    WindowProbe windowProbe_;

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
