#pragma once
// TEMPORARY: stand-ins for fields that the cue, sound and camera work defines, so the game flow
// builds before they land. Whoever brings the real one deletes its stand-in here (and the
// PendingState base of MainScript with the last of them).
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
