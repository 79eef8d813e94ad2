/*
 * While enabled, the renderer stays in the engine's render registry, from which each camera's
 * visible meshes are picked.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

int MeshRenderer::layer() const { return gameObject().layer; }

void MeshRenderer::OnEnable() { Engine::Require().render.Register(*this); }
void MeshRenderer::OnDisable() { Engine::Require().render.Unregister(*this); }

}  // namespace engine
