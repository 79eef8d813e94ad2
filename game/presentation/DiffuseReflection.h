#pragma once
// The live mirror of a flat polished surface (the cloth): whenever a camera is about to draw the
// surface, a reflection camera renders the scene mirrored in the surface's plane into a small
// texture, with the surface itself as the near plane (an oblique projection, so nothing below the
// plane leaks into the image), and the surface's material shows that texture. It reflects what the
// game camera sees, whichever camera asked; the reflection camera drawing the surface in turn finds
// a reflection already under way and does nothing, so it never recurses. Layer 4 is never reflected.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WillRenderObjectListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace game {

class DiffuseReflection final : public engine::Component, public engine::WillRenderObjectListener {
public:
    // Found when the component starts.
    engine::Transform* thisTransform = nullptr;
    engine::MeshRenderer* thisRenderer = nullptr;
    engine::Camera* cameraReflectionCam = nullptr;
    engine::Transform* cameraReflectionTrans = nullptr;
    engine::Camera* cameraMainCam = nullptr;
    engine::Transform* cameraMainTrans = nullptr;

    // Set by the scene.
    // The reflection drawn without per-pixel lights: diffuse shading only, no highlights.
    bool m_DisablePixelLights = true;
    // Width and height of the reflection texture in pixels; a change makes a new one next draw.
    int m_TextureSize = 256;
    // How far the mirror plane stands above the surface, in scene units, so that what touches the
    // surface is not cut by its own reflection.
    float m_ClipPlaneOffset = 0.07f;
    engine::LayerMask m_ReflectLayers = engine::Layers::kEverything;

    std::shared_ptr<engine::RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    // A reflection is being rendered: the reflection camera is drawing the surface itself.
    static inline bool s_InsideRendering = false;

    void Start() override;
    void OnDisable() override;
    void OnWillRenderObject(engine::Camera& camera) override;

private:
    void CreateMirrorObjects();
    static void UpdateCameraModes(const engine::Camera& source, engine::Camera& destination);
};

}  // namespace game
