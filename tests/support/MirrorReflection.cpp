/*
 * Draws the scene as seen in the surface's plane, from the viewpoint of the camera passed in, and
 * gives the picture to the surface's material. One callback does it in a fixed order: the mirrored
 * view is set first, the clip plane is worked out in that view, and only then is the camera
 * rendered.
 */
#include "tests/support/MirrorReflection.h"

#include "engine/platform/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionMath.h"
#include "engine/scene/GameObject.h"

namespace support {

void MirrorReflection::OnWillRenderObject(engine::Camera& camera) {
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    // The render below can reach this callback again, and inside_ stops it from nesting.
    if (inside_ || !reflectionCamera || !renderer || !renderer->sharedMaterial) return;
    inside_ = true;
    if (!texture || texture->width() != textureSize) {
        texture = std::make_shared<engine::RenderTexture>(textureSize, textureSize, 16);
    }
    engine::RenderSystem& render = engine::Engine::Require().render;
    const int pixelLights = render.settings.pixelLightCount;
    render.settings.pixelLightCount = 0;

    const engine::Vec3 point = transform().position();
    const engine::Vec3 normal = transform().up();
    // The plane is dot(normal, p) + d = 0, raised by the offset: a surface at height 2 facing up
    // gives d = -2.07, a mirror at 2.07.
    const float d = -glm::dot(normal, point) - clipPlaneOffset;
    const engine::Mat4 mirror = engine::CalculateReflectionMatrix(engine::Vec4(normal, d));
    reflectionCamera->SetWorldToCameraMatrix(camera.worldToCameraMatrix() * mirror);
    const engine::Vec4 clipPlane = engine::CameraSpacePlane(reflectionCamera->worldToCameraMatrix(), point,
                                                            normal, 1.0f, clipPlaneOffset);
    // Puts the near plane on the mirror, so that geometry behind the surface does not get into the
    // reflection.
    reflectionCamera->SetProjectionMatrix(camera.CalculateObliqueMatrix(clipPlane));
    reflectionCamera->cullingMask = reflectLayers & ~engine::LayerMask{0x10};
    reflectionCamera->targetTexture = texture;

    // A reflection reverses the winding of triangles, so the culled side has to be swapped for
    // this render alone.
    render.invertCulling = true;
    reflectionCamera->Render();
    render.invertCulling = false;

    if (renderer->sharedMaterial->HasProperty("_ReflectionTex")) {
        renderer->sharedMaterial->SetTexture("_ReflectionTex", texture);
    }
    render.settings.pixelLightCount = pixelLights;
    inside_ = false;
}

}  // namespace support
