#include "game/rules/ReSpotSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "game/core/SharedConstants.h"

namespace game {
namespace {

constexpr float kRadius = SharedConstants::S_CAST_RADIUS_FULL;
// Two balls overlap when their centres are closer than a ball's width; a hair less, so that a ball
// slid into contact counts as touching, not inside.
constexpr float kWidth = 2.0f * kRadius;
constexpr float kTouchTolerance = 1e-4f;
// The search along the table moves half a ball's width a step.
constexpr float kStep = kRadius;
// Yellow, green, brown and blue look this many steps toward the top cushion; pink and black as many as
// fit before the end of the playing area. Toward baulk every colour looks this far.
constexpr int kLineSteps = 15;
constexpr float kSlideReach = 100.0f;
constexpr int kPinkValue = 6;

float Flat(const engine::Vec3& v) { return v.x * v.x + v.z * v.z; }

int TopCushionSteps(int value, const engine::Vec3& spot, float limitZ) {
    if (value < kPinkValue) return kLineSteps;
    return std::max(1, 2 * static_cast<int>(std::floor(limitZ - spot.z)));
}

// The first free point `steps` half-widths at most from `spot` along z in `sign`'s direction, slid
// back into contact with what covers the spot.
std::optional<engine::Vec3> AlongTheLine(const engine::Vec3& spot, float sign, int steps,
                                         std::span<const engine::Vec3> occupied) {
    for (int step = 1; step <= steps; ++step) {
        const engine::Vec3 p = spot + engine::Vec3(0.0f, 0.0f, sign * kStep * static_cast<float>(step));
        if (IsFreePoint(p, occupied))
            return SlideUntilTouching(p, engine::Vec3(0.0f, 0.0f, -sign), kSlideReach, occupied);
    }
    return std::nullopt;
}

}  // namespace

bool IsFreePoint(const engine::Vec3& p, std::span<const engine::Vec3> occupied) {
    constexpr float kMin = (kWidth - kTouchTolerance) * (kWidth - kTouchTolerance);
    for (const engine::Vec3& ball : occupied) {
        if (Flat(p - ball) < kMin) return false;
    }
    return true;
}

engine::Vec3 SlideUntilTouching(const engine::Vec3& from, const engine::Vec3& direction, float reach,
                                std::span<const engine::Vec3> occupied) {
    // The distance t at which |from + t·direction − ball| = kWidth, across the table's plane.
    float travel = reach;
    for (const engine::Vec3& ball : occupied) {
        const engine::Vec3 w = from - ball;
        const float along = w.x * direction.x + w.z * direction.z;
        const float discriminant = along * along - (Flat(w) - kWidth * kWidth);
        if (discriminant < 0.0f) continue;
        const float t = -along - std::sqrt(discriminant);
        if (t >= 0.0f && t < travel) travel = t;
    }
    return from + direction * travel;
}

engine::Vec3 NearestFreePoint(const engine::Vec3& from, const engine::Vec3& playAreaLimit,
                              std::span<const engine::Vec3> occupied) {
    const float maxX = playAreaLimit.x - kRadius;
    const float maxZ = playAreaLimit.z - kRadius;
    const int rings = static_cast<int>(std::ceil(2.0f * std::max(maxX, maxZ) / kStep)) + 1;
    std::optional<engine::Vec3> best;
    float bestDistance = std::numeric_limits<float>::max();
    // Square rings of the grid outward; a point of a later ring can still be nearer than a corner of
    // an earlier one, so the rings go on until none could beat the best.
    for (int ring = 0; ring <= rings && static_cast<float>(ring) * kStep <= bestDistance; ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            for (int j = -ring; j <= ring; ++j) {
                if (std::max(std::abs(i), std::abs(j)) != ring) continue;
                const engine::Vec3 offset(kStep * static_cast<float>(i), 0.0f, kStep * static_cast<float>(j));
                const engine::Vec3 p = from + offset;
                if (std::abs(p.x) > maxX || std::abs(p.z) > maxZ || !IsFreePoint(p, occupied)) continue;
                const float distance = std::sqrt(Flat(offset));
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = p;
                }
            }
        }
    }
    return best.value_or(from);
}

engine::Vec3 ReSpotPoint(int value, const SpotTable& table, std::span<const engine::Vec3> occupied) {
    const engine::Vec3& own = table.spots[static_cast<std::size_t>(value - 2)];
    if (IsFreePoint(own, occupied)) return own;
    for (auto spot = table.spots.rbegin(); spot != table.spots.rend(); ++spot) {
        if (IsFreePoint(*spot, occupied)) return *spot;
    }
    const int topSteps = TopCushionSteps(value, own, table.playAreaLimit.z);
    if (auto p = AlongTheLine(own, 1.0f, topSteps, occupied)) return *p;
    if (auto p = AlongTheLine(own, -1.0f, kLineSteps, occupied)) return *p;
    return NearestFreePoint(own, table.playAreaLimit, occupied);
}

std::vector<engine::Vec3> ReSpotPoints(std::span<const int> values, const SpotTable& table,
                                       std::vector<engine::Vec3> occupied) {
    std::vector<engine::Vec3> points;
    for (const int value : values) {
        points.push_back(ReSpotPoint(value, table, occupied));
        occupied.push_back(points.back());
    }
    return points;
}

}  // namespace game
