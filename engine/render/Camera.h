#pragma once
// A view of the scene. Its world-to-camera matrix follows the object's transform and converts to
// GL's camera space (looking down -z); its projection is perspective or orthographic from the fields
// below, unless a matrix is set explicitly, which then holds until reset. Viewport coordinates run
// 0 … 1 from the bottom left, screen coordinates are pixels from the bottom left; a point's z is its
// distance in front of the camera. Enabled cameras draw every frame in depth order; a disabled one
// draws only when Render() is called. The math needs no GPU.
#include <memory>
#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    LayerMask cullingMask = Layers::kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Lower depths draw first.
    float depth = 0.0f;
    // nullptr: the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height: the target's, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    Mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& matrix) { worldToCamera_ = matrix; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
    Mat4 cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }

    Mat4 projectionMatrix() const;
    void SetProjectionMatrix(const Mat4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() { projection_.reset(); }
    // This camera's projection with its near plane replaced by `clipPlane`, given in camera space.
    Mat4 CalculateObliqueMatrix(const Vec4& clipPlane) const;

    // The target's size in pixels: the render texture's, or the screen's.
    int pixelWidth() const;
    int pixelHeight() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(screen));
    }
    // From the near plane through the point (z is ignored).
    Ray ViewportPointToRay(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const {
        return ViewportPointToRay(ScreenToViewportPoint(screen));
    }

    // Draws this camera now, into its target, whether enabled or not.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    // The clip-space points at the near and far planes through a viewport point, in world space.
    std::pair<Vec3, Vec3> ViewportSegment(const Vec3& viewport) const;

    std::optional<float> aspect_;
    std::optional<Mat4> worldToCamera_;
    std::optional<Mat4> projection_;
};

}  // namespace engine
