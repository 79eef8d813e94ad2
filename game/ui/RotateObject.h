#pragma once
// A UI element that keeps turning on real time, as a spinner does while something loads, and may
// also pulse in size.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class RotateObject final : public engine::Component {
public:
    RotateObject(engine::Vec3 rotationDir, bool bAnimScale)
        : rotationDir(rotationDir), bAnimScale(bAnimScale) {}

    void Awake() override;
    void Update() override;

    // The pulse's x and y scale at `seconds` of real time since start-up.
    static float ScaleAt(double seconds);

    engine::Transform* thisTransform = nullptr;
    // Degrees a second about each of its own axes.
    engine::Vec3 rotationDir;
    bool bAnimScale;
};

}  // namespace game
