#pragma once
// An element that glides into its parent's origin: code re-parents it keeping where it stands on
// screen, and it then slides over to its new place, on real time.
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

class UISetParentSmooth final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    engine::RectTransform* rectTransform = nullptr;
    engine::Vec2 animVel{0.0f};
};

}  // namespace game
