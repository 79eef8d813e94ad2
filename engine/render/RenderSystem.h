#pragma once
// The renderer's state, kept by the engine as `render`: scene-wide settings, the enabled cameras,
// mesh renderers, lines and lights (they register themselves while enabled), and the device that
// draws. Each frame every enabled camera is drawn in depth order: the renderers its culling mask
// lets through and whose bounds touch its view volume are collected, their objects' WillRenderObjectListeners
// hear of the camera, and the pass goes to the device. Without a GPU the null device takes the passes, so all
// of this still runs. A frame's passes are collected first and digested: a frame that would draw what
// the last one drew is not drawn again, and the device keeps the picture it made. Nor is one whose
// cameras have moved less than a fraction of a pixel since the picture on screen was drawn, with
// everything else as it was: a slow drift costs a picture every few frames, not every frame.
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/PixelSize.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenQuad.h"

namespace engine {

class Camera;
class Light;
class LineRenderer;
class Material;
class MeshRenderer;

class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    RenderSettings settings;
    // Culls front faces instead of back faces: set around the render of a mirrored view, whose
    // reflection matrix turns every triangle's winding around.
    bool invertCulling = false;

    // nullptr goes back to the null device.
    void SetDevice(std::unique_ptr<RenderDevice> device);
    RenderDevice& device() { return *device_; }

    // Every enabled camera in depth order, collected; then drawn and put on the window, unless the
    // frame is the one last drawn (and that was drawn at full quality) and `force` is false. True
    // when it drew; where no screen camera drew, the window shows `background` (sRGB).
    bool RenderFrame(PixelSize screen, const Vec4& background = Vec4(0.0f, 0.0f, 0.0f, 1.0f),
                     bool force = false);
    // The picture last drawn on the window again, for a frame in which only the UI changed.
    void ShowLastPicture(const Vec4& background) { device_->ShowLastPicture(background); }
    // The same where only `area` of the UI changed; true when only `area` was made again.
    bool ShowLastPictureIn(const Vec4& background, const PixelRect& area) {
        return device_->ShowLastPictureIn(background, area);
    }
    // Frames RenderFrame has drawn, and those it found unchanged and left alone.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    std::uint64_t framesSkipped() const { return framesSkipped_; }
    // One camera now (what Camera::Render does); cameras may be rendered from inside another's.
    void RenderCamera(Camera& camera);
    // UI over the finished 3D image, in window pixels.
    void DrawScreenQuads(std::span<const ScreenQuad> quads, const Texture* texture = nullptr);

    // The first enabled camera tagged "MainCamera", else nullptr.
    Camera* mainCamera() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The light of the scene: the first enabled one, else nullptr.
    Light* light() const { return lights_.empty() ? nullptr : lights_.front(); }

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(MeshRenderer& renderer);
    void Unregister(MeshRenderer& renderer);
    void Register(LineRenderer& line);
    void Unregister(LineRenderer& line);
    void Register(Light& light);
    void Unregister(Light& light);

private:
    CameraPass& NextPass();
    // What the frame draws but for where its cameras stand, and where they stand.
    std::uint64_t SceneDigest(PixelSize screen) const;
    std::uint64_t ViewDigest() const;
    // Whether every pass would show its draws within kShownTolerance pixels of where the picture on
    // screen shows them.
    bool CamerasNearlyAsDrawn() const;
    // The renderers the camera's mask lets through and its view volume touches, into `visible`.
    void CollectVisible(const Camera& camera, std::vector<MeshRenderer*>& visible) const;
    void AnnounceToListeners(const std::vector<MeshRenderer*>& renderers, Camera& camera);
    void CollectMeshes(const std::vector<MeshRenderer*>& renderers, CameraPass& pass);
    void CollectLines(const Camera& camera, CameraPass& pass);
    Lighting CurrentLighting() const;

    std::unique_ptr<RenderDevice> device_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<LineRenderer*> lines_;
    std::vector<Light*> lights_;
    // The frame's passes in the order they draw (a reflection before the surface showing it), kept
    // so that a running scene allocates nothing; only the first passCount_ are this frame's.
    std::vector<std::unique_ptr<CameraPass>> passes_;
    std::size_t passCount_ = 0;
    // While RenderFrame collects, passes wait to be drawn together; otherwise each draws at once.
    bool collecting_ = false;
    // A picture unchanged over this many frames has stopped moving and is drawn again at full
    // quality: a tenth of a second at 60 frames a second, where a frame without a physics step (50
    // steps a second under 60 frames) is one frame alone.
    static constexpr int kSettleFrames = 6;
    // A shift no eye follows; under half a pixel the picture is not drawn again.
    static constexpr float kShownTolerance = 0.4f;
    int unchangedFrames_ = 0;
    // This frame's digests, the last frame's, and those of the picture drawn last.
    std::uint64_t lastSceneDigest_ = 0, lastViewDigest_ = 0;
    std::uint64_t drawnSceneDigest_ = 0, drawnViewDigest_ = 0;
    // Each pass's projection times view, as the picture drawn last had them.
    std::vector<Mat4> drawnViewProjections_;
    PictureQuality lastQuality_ = PictureQuality::Moving;
    bool drewBefore_ = false;
    std::uint64_t framesDrawn_ = 0;
    std::uint64_t framesSkipped_ = 0;
    std::shared_ptr<Material> defaultLineMaterial_;
    // Working lists kept from frame to frame, so that a running scene allocates nothing.
    std::vector<Camera*> orderedCameras_;
    std::vector<Camera*> cameraScratch_;
    // One list per depth of nesting; a deque, so that a deeper one added leaves the others in place.
    std::deque<std::vector<MeshRenderer*>> visibleLists_;
    std::size_t nesting_ = 0;
    std::vector<MeshDraw> drawScratch_;
    std::vector<LineDraw> lineScratch_;
    std::vector<Vec3> linePoints_;
};

}  // namespace engine
