#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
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
    if (index < 0 || index >= positionCount()) return Vec3(0.0f);
    return positions[static_cast<std::size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions;
    std::vector<Vec3> world;
    world.reserve(positions.size());
    const Mat4 toWorld = transform().localToWorldMatrix();
    for (const Vec3& point : positions) world.emplace_back(toWorld * Vec4(point, 1.0f));
    return world;
}

void LineRenderer::OnEnable() { Engine::Require().render.Register(*this); }
void LineRenderer::OnDisable() { Engine::Require().render.Unregister(*this); }

}  // namespace engine
