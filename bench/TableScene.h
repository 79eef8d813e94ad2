#pragma once
// The game's table scene for the render benchmark and for looking at the renderer, with what the
// game adds at run time and the scene alone lacks: a guide line, and the cue choice's display hidden as
// the game hides it. The cloth's planar reflection is
// the scene's own.
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/presentation/DiffuseReflection.h"

namespace bench {

struct TableScene {
    engine::Camera* camera;
    engine::BlurEffect* blur;
    game::DiffuseReflection* mirror;
};

TableScene BuildTableScene(engine::SceneManager& scenes);

}  // namespace bench
