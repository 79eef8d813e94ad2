#pragma once
// A directional light shining along its object's forward direction. The scene has one; if several
// are enabled the first one enabled lights the scene.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    Vec4 color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;

    // The way the light travels, in world space.
    Vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
