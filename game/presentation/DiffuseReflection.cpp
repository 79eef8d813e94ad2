/*
 * Renders a mirrored view of the scene into a texture and hands it to the surface's material, each
 * time the surface is about to be drawn. Start looks up the two cameras and the renderer, and
 * every draw then sizes the texture, copies the main camera's lens, mirrors its view and renders.
 * The render settings, the culling switch and the flag for a running reflection are shared with
 * everything else, so they are put back before the draw returns. Disabling drops the texture, and
 * the next draw makes a new one.
 */
#include "game/presentation/DiffuseReflection.h"

#include <string>

#include "engine/platform/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ReflectionMath.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

// The layer that never reaches the reflection.
constexpr engine::LayerMask kNeverReflected = 0x10;
// Depth bits of the reflection texture.
constexpr int kReflectionDepthBits = 16;

int NextMirrorNumber() {
    static int number = 0;
    // Counting across all surfaces gives each texture a name of its own, starting at 1.
    return ++number;
}

}  // namespace

void DiffuseReflection::Start() {
    thisTransform = &transform();
    thisRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    engine::GameObject& reflection = engine::Find("CameraReflection");
    cameraReflectionCam = reflection.GetComponent<engine::Camera>();
    cameraReflectionTrans = &reflection.transform();
    engine::GameObject& main = engine::Find("Camera");
    cameraMainCam = main.GetComponent<engine::Camera>();
    cameraMainTrans = &main.transform();
}

// The material is shared, so its texture is cleared only if it is this component's own. That
// comparison needs the pointer, hence the reset comes afterwards.
void DiffuseReflection::OnDisable() {
    // The surface lets go of it too, so that nothing keeps showing the last reflection.
    if (thisRenderer && thisRenderer->sharedMaterial &&
        thisRenderer->sharedMaterial->GetTexture("_ReflectionTex") == m_ReflectionTexture.get()) {
        thisRenderer->sharedMaterial->SetTexture("_ReflectionTex", nullptr);
    }
    m_ReflectionTexture.reset();
    m_OldReflectionTextureSize = 0;
}

void DiffuseReflection::CreateMirrorObjects() {
    // The texture is reused until the requested size changes, which avoids a new allocation on
    // each draw.
    if (m_ReflectionTexture && m_OldReflectionTextureSize == m_TextureSize) return;
    m_ReflectionTexture =
        std::make_shared<engine::RenderTexture>(m_TextureSize, m_TextureSize, kReflectionDepthBits);
    m_ReflectionTexture->name = "__MirrorReflection" + std::to_string(NextMirrorNumber());
    m_ReflectionTexture->wrap = engine::TextureWrap::Clamp;
    m_OldReflectionTextureSize = m_TextureSize;
}

// Copied on every draw, so that changes to the main camera's lens or aspect carry over.
void DiffuseReflection::UpdateCameraModes(const engine::Camera& source, engine::Camera& destination) {
    destination.farClipPlane = source.farClipPlane;
    destination.nearClipPlane = source.nearClipPlane;
    destination.orthographic = source.orthographic;
    destination.fieldOfView = source.fieldOfView;
    destination.SetAspect(source.aspect());
    destination.orthographicSize = source.orthographicSize;
}

void DiffuseReflection::OnWillRenderObject(engine::Camera&) {
    if (!isActiveAndEnabled() || !thisRenderer || !thisRenderer->isActiveAndEnabled() ||
        !thisRenderer->sharedMaterial || !cameraMainCam || !cameraReflectionCam) {
        return;
    }
    if (s_InsideRendering) return;
    // Set only after all the early returns. A return between here and the end would leave the flag
    // up and stop every reflection from then on.
    s_InsideRendering = true;

    CreateMirrorObjects();
    const engine::Vec3 pos = thisTransform->position();
    const engine::Vec3 normal = thisTransform->up();

    engine::RenderSystem& render = engine::Engine::Require().render;
    const int oldPixelLightCount = render.settings.pixelLightCount;
    if (m_DisablePixelLights) render.settings.pixelLightCount = 0;

    UpdateCameraModes(*cameraMainCam, *cameraReflectionCam);

    // The plane is stored as dot(normal, x) + d = 0. For a level surface at height 0 and an offset
    // of 0.07, d is -0.07 and the mirror lies at 0.07, so a camera at height 10 is mirrored to
    // -9.86.
    const float d = -glm::dot(normal, pos) - m_ClipPlaneOffset;
    const engine::Mat4 reflection = engine::CalculateReflectionMatrix(engine::Vec4(normal, d));
    const engine::Vec3 oldPos = cameraMainTrans->position();
    const engine::Vec3 newPos(reflection * engine::Vec4(oldPos, 1.0f));
    // Read from right to left: a world point is mirrored first and then seen through the main
    // camera.
    cameraReflectionCam->SetWorldToCameraMatrix(cameraMainCam->worldToCameraMatrix() * reflection);

    // The clip plane is expressed in the reflection camera's space, so its view matrix has to be
    // set already.
    const engine::Vec4 clipPlane = engine::CameraSpacePlane(cameraReflectionCam->worldToCameraMatrix(), pos,
                                                            normal, 1.0f, m_ClipPlaneOffset);
    cameraReflectionCam->SetProjectionMatrix(cameraMainCam->CalculateObliqueMatrix(clipPlane));
    cameraReflectionCam->cullingMask = m_ReflectLayers & ~kNeverReflected;
    cameraReflectionCam->targetTexture = m_ReflectionTexture;

    // The mirror image turns every triangle's winding around.
    render.invertCulling = true;
    cameraReflectionTrans->SetPosition(newPos);
    const engine::Vec3 euler = cameraMainTrans->eulerAngles();
    cameraReflectionTrans->SetEulerAngles({0.0f, euler.y, euler.z});
    cameraReflectionCam->Render();
    cameraReflectionTrans->SetPosition(oldPos);
    // The switch applies to all rendering, so it must be back before the surface itself is drawn.
    render.invertCulling = false;

    engine::Material& material = *thisRenderer->sharedMaterial;
    // A material without this slot is left alone.
    if (material.HasProperty("_ReflectionTex")) material.SetTexture("_ReflectionTex", m_ReflectionTexture);

    if (m_DisablePixelLights) render.settings.pixelLightCount = oldPixelLightCount;
    s_InsideRendering = false;
}

}  // namespace game
