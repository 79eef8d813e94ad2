#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlTargets.h"

namespace engine::gl {
namespace {

enum TextureUnit { kMainUnit = 0, kDetailUnit = 1, kCubeUnit = 2, kReflectionUnit = 3 };

float SrgbToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

Vec3 Linear(const Vec4& srgb) { return {SrgbToLinear(srgb.r), SrgbToLinear(srgb.g), SrgbToLinear(srgb.b)}; }
Vec4 LinearWithAlpha(const Vec4& srgb) { return Vec4(Linear(srgb), srgb.a); }

Vec4 ScaleOffset(const Material& material, std::string_view property) {
    const Vec2 scale = material.GetTextureScale(property);
    const Vec2 offset = material.GetTextureOffset(property);
    return {scale.x, scale.y, offset.x, offset.y};
}

// What a material without a main texture samples, and what a plain UI quad does.
GLuint MakeWhiteTexture() {
    const Rgba8 white{255, 255, 255, 255};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return name;
}

ImageData ReadBound(PixelSize size) {
    ImageData image(size.width, size.height);
    std::vector<Rgba8> rows(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < size.height; ++y) {
        std::copy_n(&rows[static_cast<std::size_t>(size.height - 1 - y) * size.width], size.width,
                    &image.at(0, y));
    }
    return image;
}

}  // namespace

// A material's lit features, leaving out the reflection picture while it is the target itself, and
// highlights where the pass has no pixel lights (a reflection) or the material none to show.
unsigned LitFeatures(const Material& material, const CameraPass& pass) {
    // Every lit surface samples a main texture, a white one when it has none: one program less for
    // each set of the rest, and each program a software rasteriser keeps costs it a megabyte or so.
    unsigned features = kLitMainTexture;
    if (material.GetTexture("_Detail2")) features |= kLitDetail;
    const Texture* cube = material.GetTexture("_Cube");
    if (cube && cube->kind() == TextureKind::Cube) features |= kLitCube;
    const Texture* reflection = material.GetTexture("_ReflectionTex");
    if (reflection && reflection != pass.target) features |= kLitPlanar;
    const Lighting& lighting = pass.lighting;
    const Vec3 specular(material.GetColor("_SpecColor"));
    if (lighting.hasLight && lighting.settings.pixelLightCount > 0 && specular != Vec3(0.0f))
        features |= kLitSpecular;
    return features;
}

void AssignTextureUnits(GlProgram& program) {
    program.Use();
    program.Set("u_mainTex", static_cast<int>(kMainUnit));
    program.Set("u_detailTex", static_cast<int>(kDetailUnit));
    program.Set("u_cube", static_cast<int>(kCubeUnit));
    program.Set("u_reflectionTex", static_cast<int>(kReflectionUnit));
    program.Set("u_source", 0);
}

namespace {

enum FixedProgram { kUnlit, kShadowBlob, kCopy, kPicture, kDownsample, kBlur, kScreenQuad, kFixedCount };

struct FixedSource {
    const char* name;
    const ShaderSource& source;
};
const FixedSource kFixedSources[kFixedCount] = {
    {"unlit", kUnlitShader},
    {"shadow blob", kShadowBlobShader},
    {"copy", kCopyShader},
    {"picture", kPictureShader},
    {"downsample", kDownsampleShader},
    {"blur", kBlurShader},
    {"screen quad", kScreenQuadShader},
};

// The fixed programs the table, its reflection and the UI draw with, the one that puts back the kept
// picture where the UI changed, and the pause blur's down-sampling, compiled ahead: a compile after
// them would bring back the compiler's tables, on the pause's first frame. The copy out, which only
// a smaller blur into a fixed-size image needs, waits for its first use.
constexpr FixedProgram kAheadFixed[] = {kUnlit, kShadowBlob, kBlur, kScreenQuad, kPicture, kDownsample};

// The lit feature sets the table asks for, in the main view and in its reflection (no highlights
// there), compiled ahead of their first draw; a print on the cloth adds its own when chosen.
constexpr unsigned kAheadLit[] = {
    kLitMainTexture | kLitSpecular | kLitPlanar,
    kLitMainTexture | kLitCube | kLitSpecular,
    kLitMainTexture,
    kLitMainTexture | kLitCube,
};

constexpr std::size_t kAheadCount = std::size(kAheadFixed) + std::size(kAheadLit);

}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(std::string& error, const GlDeviceSettings& settings) {
    if (epoxy_gl_version() < 30) {
        error = "OpenGL 3.3 or GLES 3.0 is needed";
        return nullptr;
    }
    std::unique_ptr<GlDevice> device(new GlDevice());
    if (!device->Init(settings, error)) return nullptr;
    return device;
}

GlDevice::GlDevice()
    : registry_(std::make_unique<GlRegistry>()),
      blurPairs_(std::make_unique<BlurPairs>()),
      screenBlurPairs_(std::make_unique<BlurPairs>()) {}

GlProgram* GlDevice::Program(ProgramSlot& slot, const char* name, const ShaderSource& source,
                             const std::string& defines) {
    if (slot.program) return slot.program.get();
    if (slot.failed) return nullptr;
    std::string error;
    auto program = std::make_unique<GlProgram>(name, source, error, defines);
    compilerHeld_ = true;
    // Past the programs made ahead a compile is rare (the pause's blur, a print on the cloth): the
    // compiler lets go of its tables at once rather than hold them for one that may never come.
    if (aheadNext_ >= kAheadCount) ReleaseCompiler();
    if (!program->ok()) {
        // Said once: the draws that need it are skipped from now on rather than compiled again.
        slot.failed = true;
        ++programsFailed_;
        LogError("Render: " + error);
        return nullptr;
    }
    AssignTextureUnits(*program);
    ++programsCompiled_;
    slot.program = std::move(program);
    return slot.program.get();
}

GlProgram* GlDevice::LitProgram(unsigned features) {
    return Program(lit_[features % kLitFeatureSets], "lit", kLitShader, LitDefines(features));
}

GlProgram* GlDevice::Fixed(int which) {
    static_assert(std::tuple_size_v<decltype(fixed_)> == kFixedCount, "a slot for each fixed program");
    const FixedSource& fixed = kFixedSources[which];
    return Program(fixed_[static_cast<std::size_t>(which)], fixed.name, fixed.source);
}

bool GlDevice::PrepareAhead() {
    constexpr std::size_t fixedCount = std::size(kAheadFixed);
    while (aheadNext_ < kAheadCount) {
        const std::size_t next = aheadNext_++;
        const ProgramSlot& slot = next < fixedCount ? fixed_[static_cast<std::size_t>(kAheadFixed[next])]
                                                    : lit_[kAheadLit[next - fixedCount]];
        if (slot.program || slot.failed) continue;
        if (next < fixedCount) {
            Fixed(kAheadFixed[next]);
        } else {
            LitProgram(kAheadLit[next - fixedCount]);
        }
        return aheadNext_ < kAheadCount;
    }
    ReleaseCompiler();
    return false;
}

// The compiler keeps its own tables between compiles (Mesa's built-in functions: 6-7 MB); rebuilding
// them costs it about 4 ms.
void GlDevice::ReleaseCompiler() {
    if (compilerHeld_ && canReleaseCompiler_) glReleaseShaderCompiler();
    compilerHeld_ = false;
}

bool GlDevice::Init(const GlDeviceSettings& settings, std::string&) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    const bool named = name.find("llvmpipe") != std::string_view::npos ||
                       name.find("softpipe") != std::string_view::npos ||
                       name.find("SwiftShader") != std::string_view::npos;
    const bool software =
        settings.rasteriser == Rasteriser::Software || (settings.rasteriser == Rasteriser::Detect && named);
    bands_ = software ? kSoftwareBands : 1;
    multisampleMoving_ = !software;
    movingScale_ = settings.movingScale > 0.0f ? std::min(settings.movingScale, 1.0f)
                                               : (software ? kSoftwareMovingScale : 1.0f);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = std::min(settings.samples, static_cast<int>(maxSamples));
    if (samples_ < 2) samples_ = 0;
    canReleaseCompiler_ = !epoxy_is_desktop_gl() || epoxy_gl_version() >= 41 ||
                          epoxy_has_gl_extension("GL_ARB_ES2_compatibility");
    anisotropy_ = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                  epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");

    glGenVertexArrays(1, &emptyVertexArray_);
    whiteTexture_ = MakeWhiteTexture();
    MakeStreamingBuffers();
    // Meshes carry no vertex colour: their attribute 3 reads this constant.
    glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
    return true;
}

// Lines and UI quads change every frame, so each streams through one buffer set made here.
void GlDevice::MakeStreamingBuffers() {
    glGenVertexArrays(1, &lineVertexArray_);
    glGenBuffers(1, &lineVertices_);
    glGenBuffers(1, &lineIndices_);
    glBindVertexArray(lineVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, lineIndices_);
    const auto lineStride = static_cast<GLsizei>(sizeof(LineVertex));
    FloatAttribute(0, 3, lineStride, offsetof(LineVertex, position));
    FloatAttribute(2, 2, lineStride, offsetof(LineVertex, uv));
    FloatAttribute(3, 4, lineStride, offsetof(LineVertex, colour));

    glGenVertexArrays(1, &quadVertexArray_);
    glGenBuffers(1, &quadVertices_);
    glBindVertexArray(quadVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices_);
    const auto quadStride = static_cast<GLsizei>(sizeof(QuadVertex));
    FloatAttribute(0, 2, quadStride, offsetof(QuadVertex, position));
    FloatAttribute(2, 2, quadStride, offsetof(QuadVertex, uv));
    FloatAttribute(3, 4, quadStride, offsetof(QuadVertex, colour));
    glBindVertexArray(0);
}

GlDevice::~GlDevice() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteVertexArrays(1, &lineVertexArray_);
    glDeleteVertexArrays(1, &quadVertexArray_);
    const GLuint buffers[] = {lineVertices_, lineIndices_, quadVertices_};
    glDeleteBuffers(3, buffers);
    glDeleteTextures(1, &whiteTexture_);
}

std::size_t GlDevice::resourceCount() const { return registry_->liveCount(); }

int GlDevice::screenBlurImages() const { return screenBlurPairs_->made(); }

std::string GlDevice::description() const {
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "?");
    };
    return text(GL_RENDERER) + ", OpenGL " + text(GL_VERSION) + ", " + std::to_string(samples_) + "x MSAA";
}

GlMesh& GlDevice::Prepare(const Mesh& mesh) {
    auto* current = dynamic_cast<GlMesh*>(mesh.gpu.resource.get());
    if (!current || !current->Current(*registry_, mesh.gpu.version)) {
        mesh.gpu.resource = std::make_unique<GlMesh>(*registry_, mesh);
        current = static_cast<GlMesh*>(mesh.gpu.resource.get());
    }
    return *current;
}

GlRenderTarget& GlDevice::Prepare(const RenderTexture& texture) {
    auto* current = dynamic_cast<GlRenderTarget*>(texture.gpu.resource.get());
    if (!current || !current->Current(*registry_, texture.gpu.version)) {
        texture.gpu.resource = std::make_unique<GlRenderTarget>(*registry_, texture);
        current = static_cast<GlRenderTarget*>(texture.gpu.resource.get());
    }
    return *current;
}

unsigned GlDevice::TextureName(const Texture& texture) {
    if (texture.kind() == TextureKind::Render)
        return Prepare(static_cast<const RenderTexture&>(texture)).colour();
    auto* current = dynamic_cast<GlTexture*>(texture.gpu.resource.get());
    if (!current || !current->Current(*registry_, texture.gpu.version)) {
        texture.gpu.resource = std::make_unique<GlTexture>(*registry_, texture, anisotropy_);
        current = static_cast<GlTexture*>(texture.gpu.resource.get());
    }
    return current->name();
}

void GlDevice::BeginFrame(PixelSize screen, PictureQuality quality) {
    glDisable(GL_SCISSOR_TEST);
    screen_ = screen;
    quality_ = quality;
    inFrame_ = true;
    screenDrawn_ = false;
    banded_ = false;
    deferred_.clear();
    screenBlur_.reset();
}

// A blurred picture hides what multisampling would smooth: it draws single-sampled, straight into
// the kept picture. On a software rasteriser so does a moving one, gone before the eye would see
// it; only a still, sharp picture is worth the samples there, drawn in bands of a multisampled
// target (a whole-screen 4× target is 30 MB at 1280 × 720), each resolved into its place. A GPU
// multisamples every sharp picture, in one band. The frame's first screen camera decides for the
// later ones.
void GlDevice::ChooseScreenTarget(const std::optional<BlurSettings>& blur) {
    // A moving picture on a software rasteriser is drawn smaller and stretched onto the window: its
    // cost is nearly all in shading pixels, and motion hides the softness. So is a blurred one, whose
    // blur hides it, and which then needs neither a window-sized depth nor window-sized images to
    // blur through.
    banded_ = !blur && samples_ > 0 && (quality_ == PictureQuality::Still || multisampleMoving_);
    const bool shrink = (quality_ == PictureQuality::Moving || blur) && !banded_ && movingScale_ < 1.0f;
    const PixelSize moving{std::max(1, static_cast<int>(std::lround(screen_.width * movingScale_))),
                           std::max(1, static_cast<int>(std::lround(screen_.height * movingScale_)))};
    pictureRegion_ = shrink ? moving : screen_;
    // The kept picture's depth is used only by a picture drawn straight into it, as large as that
    // picture: a banded one has its own.
    const PixelSize depth = banded_ ? moving : pictureRegion_;
    if (!single_ || single_->size() != screen_) {
        single_ = std::make_unique<SceneTarget>(screen_, 0, depth);
    } else if (!banded_) {
        single_->FitDepth(depth);
    }
    if (!banded_) return;
    const PixelSize band{screen_.width, (screen_.height + bands_ - 1) / bands_};
    if (!multi_ || multi_->size() != band) multi_ = std::make_unique<SceneTarget>(band, samples_);
}

void GlDevice::BindTarget(const CameraPass& pass) {
    // A camera drawn by hand after a frame's UI was held to part of the window draws all of its own.
    glDisable(GL_SCISSOR_TEST);
    if (pass.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, Prepare(*pass.target).framebuffer());
        viewport_ = pass.targetSize;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, single_->framebuffer());
        viewport_ = pictureRegion_;
    }
    glViewport(0, 0, viewport_.width, viewport_.height);
    glEnable(GL_FRAMEBUFFER_SRGB);
}

void GlDevice::Clear(const CameraPass& pass) {
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (pass.clearFlags == CameraClearFlags::Nothing) return;
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (pass.clearFlags == CameraClearFlags::SolidColor) {
        const Vec4 colour = LinearWithAlpha(pass.clearColour);
        glClearColor(colour.r, colour.g, colour.b, colour.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
}

void GlDevice::DrawCamera(const CameraPass& pass) {
    if (pass.targetSize.width <= 0 || pass.targetSize.height <= 0) return;
    if (!pass.target) {
        // A screen camera rendered by hand, outside a frame, draws at its own size, single-sampled.
        if (!inFrame_) {
            screen_ = pass.targetSize;
            quality_ = PictureQuality::Moving;
            screenDrawn_ = false;
        }
        if (!screenDrawn_) ChooseScreenTarget(pass.blur);
        screenDrawn_ = true;
        if (pass.blur) screenBlur_ = pass.blur;
        // Banded pictures are drawn band by band at the frame's end, every screen camera in each.
        if (banded_) {
            deferred_.push_back(&pass);
            return;
        }
    }
    BindTarget(pass);
    Clear(pass);
    DrawContents(pass);
    if (pass.target && pass.blur) {
        const GlRenderTarget& target = Prepare(*pass.target);
        Blur({target.colour(), pass.targetSize}, pass.targetSize, *pass.blur,
             {target.framebuffer(), target.colour(), pass.targetSize}, *blurPairs_);
    }
}

void GlDevice::DrawContents(const CameraPass& pass) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes are wound so that they look clockwise on screen from outside, once the view matrix has
    // turned engine space into GL's.
    glFrontFace(pass.invertCulling ? GL_CCW : GL_CW);
    boundMaterial_ = nullptr;

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawMeshes(pass.opaque, pass);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawMeshes(pass.transparent, pass);
    DrawLines(pass);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Each band sees the screen's projection stretched so that its rows fill the band's target: clip
// y is scaled by the screen's height over the band's and shifted so the band's first row lands at
// the bottom. Fragment positions are then band-local; the shaders add the band's offset back.
void GlDevice::DrawBands() {
    const PixelSize band = multi_->size();
    for (int first = 0; first < screen_.height; first += band.height) {
        const int rows = std::min(band.height, screen_.height - first);
        const float scale = static_cast<float>(screen_.height) / static_cast<float>(band.height);
        const float shift = scale - 1.0f - 2.0f * static_cast<float>(first) / static_cast<float>(band.height);
        bandMatrix_ = Mat4(1.0f);
        bandMatrix_[1][1] = scale;
        bandMatrix_[3][1] = shift;
        bandOffset_ = Vec2(0.0f, static_cast<float>(first));
        viewport_ = screen_;
        glBindFramebuffer(GL_FRAMEBUFFER, multi_->framebuffer());
        glViewport(0, 0, band.width, band.height);
        glEnable(GL_FRAMEBUFFER_SRGB);
        for (const CameraPass* pass : deferred_) {
            Clear(*pass);
            DrawContents(*pass);
        }
        // With sRGB writes off a blit copies the stored (already encoded) values as they are.
        glDisable(GL_FRAMEBUFFER_SRGB);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multi_->framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, single_->colourFramebuffer());
        glBlitFramebuffer(0, 0, band.width, rows, 0, first, band.width, first + rows, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    bandMatrix_ = Mat4(1.0f);
    bandOffset_ = Vec2(0.0f);
    deferred_.clear();
    // Where only a still picture is multisampled, the band is wanted once a stop, and its samples
    // would sit idle through every moving frame in between.
    if (!multisampleMoving_) multi_.reset();
}

GlProgram* GlDevice::ProgramFor(const Material& material, const CameraPass& pass) {
    switch (material.shader) {
        case ShaderKind::Lit:
            return LitProgram(LitFeatures(material, pass));
        case ShaderKind::UnlitTransparent:
            return Fixed(kUnlit);
        case ShaderKind::ShadowBlob:
            return Fixed(kShadowBlob);
    }
    return Fixed(kUnlit);
}

void GlDevice::SetPassUniforms(GlProgram& program, const CameraPass& pass) {
    program.Set("u_viewProjection", bandMatrix_ * pass.projection * pass.view);
    program.Set("u_fragOffset", bandOffset_);
    program.Set("u_eye", pass.eye);
    const Lighting& lighting = pass.lighting;
    const float ambient = lighting.settings.ambientIntensity;
    program.Set("u_ambientSky", Linear(lighting.settings.ambientSkyColor) * ambient);
    program.Set("u_ambientEquator", Linear(lighting.settings.ambientEquatorColor) * ambient);
    program.Set("u_ambientGround", Linear(lighting.settings.ambientGroundColor) * ambient);
    program.Set("u_lightDirection", glm::normalize(lighting.direction));
    program.Set("u_lightColour", lighting.hasLight ? Linear(lighting.colour) : Vec3(0.0f));
    // The size the fragments' positions are measured against: the region drawn, or the whole screen
    // for a band (whose offset the shader adds).
    program.Set("u_targetSize", Vec2(viewport_.width, viewport_.height));
}

void GlDevice::BindTexture(int unit, unsigned target, unsigned name) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(target, name);
}

void GlDevice::SetMaterial(GlProgram& program, const Material& material, const CameraPass& pass) {
    program.Use();
    SetPassUniforms(program, pass);
    const Texture* main = material.GetTexture("_MainTex");
    BindTexture(kMainUnit, GL_TEXTURE_2D, main ? TextureName(*main) : whiteTexture_);
    program.Set("u_mainTexST", ScaleOffset(material, "_MainTex"));
    program.Set("u_hasMainTex", main ? 1.0f : 0.0f);
    program.Set("u_color", LinearWithAlpha(material.color()));
    program.Set("u_alpha", material.GetFloat("_AlphaVal"));
    if (material.shader != ShaderKind::Lit) return;

    const unsigned features = LitFeatures(material, pass);
    if (features & kLitDetail)
        BindTexture(kDetailUnit, GL_TEXTURE_2D, TextureName(*material.GetTexture("_Detail2")));
    program.Set("u_detailTexST", ScaleOffset(material, "_Detail2"));
    if (features & kLitCube)
        BindTexture(kCubeUnit, GL_TEXTURE_CUBE_MAP, TextureName(*material.GetTexture("_Cube")));
    // A surface never samples the picture it is being drawn into: LitFeatures leaves it out then.
    if (features & kLitPlanar) {
        BindTexture(kReflectionUnit, GL_TEXTURE_2D, TextureName(*material.GetTexture("_ReflectionTex")));
    }
    program.Set("u_reflStrength", material.GetFloat("_ReflStrength"));
    program.Set("u_reflColor", LinearWithAlpha(material.GetColor("_ReflColor")));
    program.Set("u_fresnel", material.GetFloat("_Fresnel"));
    program.Set("u_specColor", LinearWithAlpha(material.GetColor("_SpecColor")));
    program.Set("u_shininess", std::max(material.GetFloat("_Shininess"), 1.0f));
    program.Set("u_innerColor", LinearWithAlpha(material.GetColor("_InnerColor")));
}

void GlDevice::DrawMeshes(const std::vector<MeshDraw>& draws, const CameraPass& pass) {
    for (const MeshDraw& draw : draws) {
        GlProgram* program = ProgramFor(*draw.material, pass);
        // A program that failed to compile was reported when it did; its surfaces are left out.
        if (!program) continue;
        GlMesh& mesh = Prepare(*draw.mesh);
        if (draw.material != boundMaterial_) {
            SetMaterial(*program, *draw.material, pass);
            boundMaterial_ = draw.material;
        }
        program->Set("u_model", draw.model);
        program->Set("u_normalMatrix", glm::transpose(glm::inverse(Mat3(draw.model))));
        const bool blob = draw.material->shader == ShaderKind::ShadowBlob;
        if (blob) {
            // Flat on the cloth: pulled toward the eye so it never fights the cloth for depth.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.0f, -4.0f);
        }
        mesh.Draw();
        if (blob) glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

void GlDevice::DrawLines(const CameraPass& pass) {
    if (pass.lines.empty()) return;
    lineStaging_.assign(pass.lineVertices.begin(), pass.lineVertices.end());
    for (LineVertex& vertex : lineStaging_) vertex.colour = LinearWithAlpha(vertex.colour);
    glBindVertexArray(lineVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineStaging_.size() * sizeof(LineVertex)),
                 lineStaging_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(pass.lineIndices.size() * sizeof(std::uint32_t)),
                 pass.lineIndices.data(), GL_STREAM_DRAW);
    // A ribbon is seen from its front by construction, mirrored or not.
    glDisable(GL_CULL_FACE);
    for (const LineDraw& line : pass.lines) {
        GlProgram* program = ProgramFor(*line.material, pass);
        if (!program) continue;
        if (line.material != boundMaterial_) {
            SetMaterial(*program, *line.material, pass);
            boundMaterial_ = line.material;
        }
        program->Set("u_model", Mat4(1.0f));
        program->Set("u_normalMatrix", Mat3(1.0f));
        glBindVertexArray(lineVertexArray_);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(line.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(line.firstIndex) * sizeof(std::uint32_t)));
    }
    glEnable(GL_CULL_FACE);
}

void GlDevice::DrawFullScreen(GlProgram& program, unsigned source, Vec2 uvScale) {
    program.Use();
    program.Set("u_uvScale", uvScale);
    BindTexture(0, GL_TEXTURE_2D, source);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Every pass runs on the shrunk image, which is then stretched with a single bilinear tap (onto a
// fixed-size output by the copy, onto the window by the screen's kept picture): that is what keeps
// a full-screen blur cheap on a software rasteriser. The copy is asked for only when it runs, so
// the reflection's soft picture, blurred in place at its own size, never compiles it.
void GlDevice::Blur(const BlurSource& source, PixelSize shown, const BlurSettings& blur,
                    const BlurOutput& output, BlurPairs& images) {
    GlProgram* gaussian = Fixed(kBlur);
    GlProgram* downsample = blur.downsample > 0 ? Fixed(kDownsample) : nullptr;
    if (!gaussian || (blur.downsample > 0 && !downsample)) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_FRAMEBUFFER_SRGB);
    const PixelSize small = BlurredSize(source.size, shown, blur.downsample);
    BlurPair& pair = images.For(small);
    const Vec2 smallSize(small.width, small.height);

    unsigned current = source.texture;
    Vec2 currentScale = source.uvScale;
    if (blur.downsample > 0) {
        // Each bilinear tap averages 2 × 2 source pixels; four taps cover up to 4 × 4.
        const Vec2 sourceTexel = source.uvScale / Vec2(source.size.width, source.size.height);
        const float ratio = static_cast<float>(source.size.width) / smallSize.x;
        glBindFramebuffer(GL_FRAMEBUFFER, pair.A().framebuffer());
        glViewport(0, 0, small.width, small.height);
        downsample->Use();
        downsample->Set("u_offset", sourceTexel * std::max(0.0f, ratio - 2.0f) * 0.5f);
        DrawFullScreen(*downsample, current, currentScale);
        current = pair.A().texture();
        currentScale = Vec2(1.0f);
    }

    glViewport(0, 0, small.width, small.height);
    gaussian->Use();
    // The spread is in the blurred image's pixels, the blur's size in the shown picture's.
    const float perShownPixel = smallSize.x / static_cast<float>(shown.width);
    // Blurred at the output's size, each pass across writes straight into the output and the next
    // pass down reads it there: one image of that size to blur through, and no copy back.
    const bool intoOutput = small == output.size;
    const Vec2 outputScale = output.texture == source.texture ? source.uvScale : Vec2(1.0f);
    // Of an image of the blurred size; scaled for one that fills a texture's corner.
    const Vec2 lastPixel = Vec2(1.0f) - 0.5f / smallSize;
    for (int iteration = 0; iteration < blur.iterations; ++iteration) {
        const float spread = blur.blurSize * perShownPixel + static_cast<float>(iteration);
        glBindFramebuffer(GL_FRAMEBUFFER, pair.B().framebuffer());
        gaussian->Set("u_step", Vec2(0.0f, currentScale.y * spread / smallSize.y));
        gaussian->Set("u_uvMax", currentScale * lastPixel);
        DrawFullScreen(*gaussian, current, currentScale);
        glBindFramebuffer(GL_FRAMEBUFFER, intoOutput ? output.framebuffer : pair.A().framebuffer());
        gaussian->Set("u_step", Vec2(spread / smallSize.x, 0.0f));
        gaussian->Set("u_uvMax", lastPixel);
        DrawFullScreen(*gaussian, pair.B().texture());
        current = intoOutput ? output.texture : pair.A().texture();
        currentScale = intoOutput ? outputScale : Vec2(1.0f);
    }
    // The passes ended in the output, or there were none and the output is the source itself.
    if (current == output.texture) return;
    GlProgram* copy = Fixed(kCopy);
    if (!copy) return;
    glBindFramebuffer(GL_FRAMEBUFFER, output.framebuffer);
    glViewport(0, 0, output.size.width, output.size.height);
    copy->Use();
    copy->Set("u_encodeSrgb", 0.0f);
    DrawFullScreen(*copy, current, currentScale);
}

void GlDevice::EndFrame(const Vec4& background) {
    inFrame_ = false;
    if (screenDrawn_) {
        KeepPicture();
    } else {
        // No screen camera: the window shows the background, and there is no picture to keep.
        picture_ = 0;
    }
    ShowLastPicture(background);
}

// The frame's picture into a single-sampled image that stays: resolved from the samples, or blurred
// once. Later frames that change only the UI copy it as it is.
void GlDevice::KeepPicture() {
    if (banded_) DrawBands();
    picture_ = single_->colourFramebuffer();
    pictureTexture_ = single_->texture();
    pictureSize_ = screen_;
    pictureShown_ = pictureRegion_;
    // A blur that has not yet begun (the first frames of one fading in) leaves the picture as drawn.
    // Without one, the images it was blurred through go back until the next pause.
    if (!screenBlur_ || (screenBlur_->downsample <= 0 && screenBlur_->iterations <= 0)) {
        screenBlurPairs_->Clear();
        return;
    }
    // A picture blurred at a smaller size is kept at that size and stretched onto the window like a
    // moving one: the stretch is the copy a full-size blurred image would have needed, and the pause
    // holds no screen-sized image beyond the scene's. At the picture's own size it is blurred where
    // it was drawn, since the next picture is drawn afresh.
    const BlurSource drawn{
        single_->texture(), pictureRegion_,
        Vec2(pictureRegion_.width, pictureRegion_.height) / Vec2(screen_.width, screen_.height)};
    const PixelSize small = BlurredSize(drawn.size, screen_, screenBlur_->downsample);
    screenBlurPairs_->KeepOnly(small);
    BlurOutput output{single_->colourFramebuffer(), single_->texture(), drawn.size};
    if (small != drawn.size) {
        ColourTarget& image = screenBlurPairs_->For(small).A();
        output = {image.framebuffer(), image.texture(), small};
    }
    Blur(drawn, screen_, *screenBlur_, output, *screenBlurPairs_);
    picture_ = output.framebuffer;
    pictureTexture_ = output.texture;
    pictureShown_ = output.size;
}

void GlDevice::ShowLastPicture(const Vec4& background) {
    glDisable(GL_SCISSOR_TEST);
    PutPicture(background);
}

// The picture put back, or the clear, keeps to the scissor, and so do the UI's draws after it, until
// the next frame begins.
bool GlDevice::ShowLastPictureIn(const Vec4& background, const PixelRect& area) {
    if (!windowProbe_.keeps()) {
        ShowLastPicture(background);
        return false;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    if (!DrawPictureAsKept()) PutPicture(background);
    return true;
}

// A software rasteriser runs a frame's draws onto one target in one go, waking every thread it has
// for each go, and a blit is a go of its own: drawn instead, the kept picture goes with the UI's
// draws after it.
bool GlDevice::DrawPictureAsKept() {
    if (!picture_ || pictureSize_ != screen_ || pictureShown_ != screen_) return false;
    GlProgram* program = Fixed(kPicture);
    if (!program) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen_.width, screen_.height);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawFullScreen(*program, pictureTexture_);
    EnterUiState();
    return true;
}

void GlDevice::BeforeShow() {
    if (windowProbe_.settled()) return;
    if (const std::optional<Rgba8> stamp = windowProbe_.StampFor(WindowCorner())) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_FRAMEBUFFER_SRGB);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        glClearColor(stamp->r / 255.0f, stamp->g / 255.0f, stamp->b / 255.0f, stamp->a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
}

Rgba8 GlDevice::WindowCorner() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Rgba8 corner;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &corner);
    return corner;
}

// The blit covers the whole window, so the window is never cleared first and needs no depth.
void GlDevice::PutPicture(const Vec4& background) {
    if (windowProbe_.stamped()) windowProbe_.Found(WindowCorner());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, screen_.width, screen_.height);
    glDisable(GL_FRAMEBUFFER_SRGB);
    if (picture_ && pictureSize_ == screen_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_);
        const bool stretched = pictureShown_ != screen_;
        glBlitFramebuffer(0, 0, pictureShown_.width, pictureShown_.height, 0, 0, screen_.width,
                          screen_.height, GL_COLOR_BUFFER_BIT, stretched ? GL_LINEAR : GL_NEAREST);
    } else {
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    EnterUiState();
}

void GlDevice::ClearScreen(PixelSize screen, const Vec4& colour) {
    screen_ = screen;
    picture_ = 0;
    ShowLastPicture(colour);
}

void GlDevice::EnterUiState() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen_.width, screen_.height);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

void GlDevice::DrawScreenQuads(std::span<const ScreenQuad> quads, const Texture* texture) {
    if (quads.empty()) return;
    quadStaging_.clear();
    for (const ScreenQuad& quad : quads) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            quadStaging_.push_back({quad.corners[static_cast<std::size_t>(corner)],
                                    quad.uvs[static_cast<std::size_t>(corner)], quad.colour});
        }
    }
    GlProgram* program = Fixed(kScreenQuad);
    if (!program) return;
    EnterUiState();
    program->Use();
    program->Set("u_screenSize", Vec2(screen_.width, screen_.height));
    BindTexture(0, GL_TEXTURE_2D, texture ? TextureName(*texture) : whiteTexture_);
    glBindVertexArray(quadVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadStaging_.size() * sizeof(QuadVertex)),
                 quadStaging_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quadStaging_.size()));
}

ImageData GlDevice::ReadScreen() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return ReadBound(screen_);
}

ImageData GlDevice::ReadTexture(const RenderTexture& texture) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Prepare(texture).framebuffer());
    ImageData image = ReadBound({texture.width(), texture.height()});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

}  // namespace engine::gl
