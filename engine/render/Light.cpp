/*
 * Keeps the light registered with the engine's renderer while enabled, and reads its direction
 * from the transform on each call.
 */
#include "engine/render/Light.h"

#include "engine/platform/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

Vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() { Engine::Require().render.Register(*this); }
void Light::OnDisable() { Engine::Require().render.Unregister(*this); }

}  // namespace engine
