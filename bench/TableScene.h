#pragma once
// The game's table scene for the render benchmark and for looking at the renderer, with what the
// game adds at run time and the scene alone lacks: the cloth's soft planar reflection and a guide
// line.
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/MirrorReflection.h"

namespace bench {

struct TableScene {
    engine::Camera* camera;
    engine::BlurEffect* blur;
    support::MirrorReflection* mirror;
};

TableScene BuildTableScene(engine::SceneManager& scenes);

}  // namespace bench
