/*
 * Edits a line's points, hands them out in world space, and registers the line with the engine's
 * renderer while it is enabled.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; cast unclamped, it would become an enormous size.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index < 0 || index >= positionCount()) {
        LogError("LineRenderer: no point " + std::to_string(index) + " on a line of " +
                 std::to_string(positionCount()));
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition this logs nothing, and the origin it returns looks like any real point
    // there.
    if (index < 0 || index >= positionCount()) return Vec3(0.0f);
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::WorldPoints(std::vector<Vec3>& world) const {
    world.assign(positions.begin(), positions.end());
    if (useWorldSpace) return;
    const Mat4 toWorld = transform().localToWorldMatrix();
    // A w of 1 makes the matrix's translation apply as well as its rotation and scale.
    for (Vec3& point : world) point = Vec3(toWorld * Vec4(point, 1.0f));
}

void LineRenderer::OnEnable() { Engine::Require().render.Register(*this); }
void LineRenderer::OnDisable() { Engine::Require().render.Unregister(*this); }

}  // namespace engine
