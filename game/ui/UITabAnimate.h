#pragma once
// The way in of a tab's marker or page each time it is activated: a page fades in, a marker grows
// out sideways from its middle. On real time, so it plays under a paused game.
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace game {

class UITabAnimate final : public engine::Component {
public:
    explicit UITabAnimate(bool forGroup = false) : forGroup(forGroup) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool forGroup;
    engine::Transform* tt = nullptr;
    engine::CanvasGroup* cg = nullptr;
    float animValue = 0.0f;
    float animVel = 0.0f;
    float animTarget = 1.0f;
    float animTime = 0.1f;

private:
    void Apply();
};

}  // namespace game
