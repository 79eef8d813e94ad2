#pragma once
// TEMPORARY on the flow branch: stand-ins for fields the cue, sound and camera work defines; removed
// when those branches are merged.
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct PendingState {
    engine::Vec2 inputValues{0.0f};
    float cueRotValueX = 0.0f;
    engine::Transform* cueParentObjTransform = nullptr;
    engine::GameObject* placeCueBtnObj = nullptr;
    engine::GameObject* spinBtnObj = nullptr;
};

}  // namespace game
