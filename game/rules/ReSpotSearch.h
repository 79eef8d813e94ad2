#pragma once
// Where a ball may be put down without lying inside another: the one search behind every placement,
// as plain functions over the centres of the balls on the table. A point is free when no ball there
// would overlap one of them; touching is allowed.
#include <array>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

bool IsFreePoint(const engine::Vec3& p, std::span<const engine::Vec3> occupied);

// Where a ball at the free point `from` stops moving along the unit direction `direction`: touching
// the first ball in its way, or `reach` further on when none is.
engine::Vec3 SlideUntilTouching(const engine::Vec3& from, const engine::Vec3& direction, float reach,
                                std::span<const engine::Vec3> occupied);

// The free point nearest `from` on a grid of half a ball's width, within the playing area whose far
// corner is `playAreaLimit` (x and z; y stays that of `from`). There always is one while the balls
// are fewer than would fill the bed.
engine::Vec3 NearestFreePoint(const engine::Vec3& from, const engine::Vec3& playAreaLimit,
                              std::span<const engine::Vec3> occupied);

// The colours' spots, indexed by value − 2 (yellow first, black last), and the far corner of the
// playing area.
struct SpotTable {
    std::array<engine::Vec3, 6> spots{};
    engine::Vec3 playAreaLimit{0.0f};
};

// Where the colour worth `value` (2-7) goes back: its own spot if free, else the highest-valued free
// spot, else on the line of its own spot along the table, touching the ball that covers the spot,
// first on the top cushion's side and then on baulk's; failing all that, the nearest free point.
engine::Vec3 ReSpotPoint(int value, const SpotTable& table, std::span<const engine::Vec3> occupied);
// The points for the colours `values`, in that order, each kept clear of the ones placed before it.
std::vector<engine::Vec3> ReSpotPoints(std::span<const int> values, const SpotTable& table,
                                       std::vector<engine::Vec3> occupied);

}  // namespace game
