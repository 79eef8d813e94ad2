#pragma once
// The table's measures in scene units: a ball is 1 across and rides with its centre at 13.95, and the
// playing area is a real snooker table's 3569 × 1778 mm scaled to 66.7 × 32.84. Every table part and
// every spot is placed from these.
#include "content/table/TableShapes.h"
#include "engine/math/Vector.h"

namespace content {

inline constexpr float kBallRadius = 0.5f;
inline constexpr float kBallCentreY = 13.95f;
inline constexpr float kBedY = kBallCentreY - kBallRadius;
// Half the playing area between the cushion noses: x across the table, z along it.
inline constexpr float kPlayHalfWidth = 16.42f;
inline constexpr float kPlayHalfLength = 33.35f;
// Scene units per millimetre of a real table, from the playing area's length.
inline constexpr float kUnitsPerMillimetre = 2.0f * kPlayHalfLength / 3569.0f;

// The shapes of cushions, jaws, pockets, bed and rails at this table's size.
inline TableShapeSettings SnookerTableShape() {
    TableShapeSettings settings;
    settings.playAreaHalfSize = {kPlayHalfWidth, kPlayHalfLength};
    settings.bedHeight = kBedY;
    return settings;
}

}  // namespace content
