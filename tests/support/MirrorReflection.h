#pragma once
// A planar reflection built only from what the engine offers the game: a mirror camera whose view is
// the viewer's times a reflection matrix, an oblique near plane on the mirror, inverted culling and
// a manual render into a render texture, set on the surface's material. Tests and the render
// benchmark use it to prove those pieces fit together; the game has its own.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/WillRenderObjectListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace support {

class MirrorReflection final : public engine::Component, public engine::WillRenderObjectListener {
public:
    engine::Camera* reflectionCamera = nullptr;
    int textureSize = 256;
    float clipPlaneOffset = 0.07f;
    engine::LayerMask reflectLayers = engine::Layers::kEverything;
    std::shared_ptr<engine::RenderTexture> texture;

    void OnWillRenderObject(engine::Camera& camera) override;

private:
    bool inside_ = false;
};

}  // namespace support
