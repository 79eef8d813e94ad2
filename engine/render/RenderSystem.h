#pragma once
// The renderer's state, kept by the engine as `render`: scene-wide settings, the enabled cameras,
// mesh renderers, lines and lights (they register themselves while enabled), and the device that
// draws. Each frame every enabled camera is drawn in depth order: the renderers its culling mask
// lets through and whose bounds touch its view volume are collected, their objects' WillRenderObjectListeners
// hear of the camera, and the pass goes to the device. Without a GPU the null device takes the passes, so all
// of this still runs.
#include <memory>
#include <span>
#include <vector>

#include "engine/platform/Window.h"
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

    // Every enabled camera in depth order, then the image goes on the window.
    void RenderFrame(PixelSize screen);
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
    CameraPass& PassForDepth(std::size_t depth);
    std::vector<MeshRenderer*> VisibleRenderers(const Camera& camera) const;
    void AnnounceToListeners(const std::vector<MeshRenderer*>& renderers, Camera& camera);
    void CollectMeshes(const std::vector<MeshRenderer*>& renderers, CameraPass& pass) const;
    void CollectLines(const Camera& camera, CameraPass& pass);
    Lighting CurrentLighting() const;

    std::unique_ptr<RenderDevice> device_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<LineRenderer*> lines_;
    std::vector<Light*> lights_;
    // One pass per level of nested camera renders, kept so that a running scene allocates nothing.
    std::vector<std::unique_ptr<CameraPass>> passes_;
    std::size_t nesting_ = 0;
    std::shared_ptr<Material> defaultLineMaterial_;
    std::vector<Vec3> linePoints_;
};

}  // namespace engine
