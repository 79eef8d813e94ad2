#pragma once
// A table-sized scene for the render benchmark and for looking at the renderer: cloth with a soft
// planar reflection, cushions and pockets, wooden rails, 22 shiny balls with shadow blobs, a guide
// line, one light and a sky-gradient environment.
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
