#pragma once
// A line through a list of points, drawn as a ribbon that faces the camera, with width and colour
// blended from start to end. Points are in world space, or in the object's space when
// useWorldSpace is off. Without a material it is drawn with a plain unlit transparent one.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/LineRibbon.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Vec4 startColor{1.0f};
    Vec4 endColor{1.0f};
    std::shared_ptr<Material> sharedMaterial;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // An index outside the line is logged and ignored.
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

    LineStyle style() const { return {startWidth, endWidth, startColor, endColor}; }
    // The points in world space, into `world` (whose room is reused).
    void WorldPoints(std::vector<Vec3>& world) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
