#pragma once
// What a GPU backend is given: one frame at a time, one camera pass at a time, everything already
// collected and sorted by the render system. The GL device draws it; the null device drops it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/PixelSize.h"
#include "engine/math/Vector.h"
#include "engine/render/ImageData.h"
#include "engine/render/LineRibbon.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenQuad.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;
enum class CameraClearFlags;

struct MeshDraw {
    const Mesh* mesh;
    const Material* material;
    Mat4 model;
    // Distance in front of the camera, for sorting.
    float viewDepth;
};

struct LineDraw {
    const Material* material;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    float viewDepth;
};

struct BlurSettings {
    int downsample;
    float blurSize;
    int iterations;
};

struct Lighting {
    bool hasLight = false;
    // The way the light travels.
    Vec3 direction{0.0f, -1.0f, 0.0f};
    // sRGB colour times intensity.
    Vec4 colour{1.0f};
    RenderSettings settings;
};

struct CameraPass {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 eye{0.0f};
    // nullptr: the screen.
    const RenderTexture* target = nullptr;
    PixelSize targetSize;
    CameraClearFlags clearFlags;
    Vec4 clearColour{0.0f};
    bool invertCulling = false;
    Lighting lighting;
    // Opaque ones nearest first, transparent ones farthest first.
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    std::vector<LineVertex> lineVertices;
    std::vector<std::uint32_t> lineIndices;
    std::vector<LineDraw> lines;
    // A digest of the points and styles the lines were built from.
    std::uint64_t lineSourceDigest = 0;
    std::optional<BlurSettings> blur;
};

// How a frame's 3D picture is drawn. A moving one is on screen for a sixtieth of a second and is
// drawn as cheaply as the look allows; a still one (the scene as it was the frame before) stays on
// screen, so it is drawn once more at full quality (multisampled) and then kept.
enum class PictureQuality { Moving, Still };

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // What draws: the GL renderer and version, or "null".
    virtual std::string description() const = 0;
    virtual void BeginFrame(PixelSize screen, PictureQuality quality) = 0;
    virtual void DrawCamera(const CameraPass& pass) = 0;
    // Keeps the frame's 3D picture and puts it on the window, ready for the UI and the swap; where no
    // screen camera drew, the window is cleared to `background` (sRGB).
    virtual void EndFrame(const Vec4& background) = 0;
    // The kept 3D picture on the window again, for a frame in which only the UI changed.
    virtual void ShowLastPicture(const Vec4& background) = 0;
    // The same for a frame in which the UI changed only within `area`: where the window still shows
    // the frame last put on it, only `area` is made again and the UI's draws are held to it, and the
    // answer is true; elsewhere the whole window, as ShowLastPicture, and false.
    virtual bool ShowLastPictureIn(const Vec4& background, const PixelRect& /*area*/) {
        ShowLastPicture(background);
        return false;
    }
    // The frame is about to go to the window.
    virtual void BeforeShow() {}
    // `texture` nullptr: plain colour.
    virtual void DrawScreenQuads(std::span<const ScreenQuad> quads, const Texture* texture) = 0;
    // Readies one more of what later frames will need (a shader program), so that the cost is spread
    // over frames that have time to spare; false once nothing is left. From then on it also lets the
    // shader compiler give back its working memory after a program compiled on first use.
    virtual bool PrepareAhead() { return false; }
    // The window's current image, rows from the top; empty without a GPU.
    virtual ImageData ReadScreen() = 0;
    virtual ImageData ReadTexture(const RenderTexture& texture) = 0;
    // False for the null device: nothing it is given is ever seen.
    virtual bool draws() const { return true; }
    // Whether a still picture is drawn better than a moving one, and so is worth drawing again once
    // the picture has kept still.
    virtual bool drawsStillBetter() const { return true; }
};

}  // namespace engine
