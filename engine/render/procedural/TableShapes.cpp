#include "engine/render/procedural/TableShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/procedural/MeshBuilder.h"

namespace engine {

namespace {

// Where a cushion's nose line runs: `origin` at its start on the bed, `along` toward its end,
// `outward` away from the playing area.
struct NoseLine {
    Vec3 origin;
    Vec3 along;
    Vec3 outward;
    float length;
};

// The cross-section as (back, height) points, once around.
std::vector<Vec2> ProfilePoints(const CushionProfile& profile) {
    return {{profile.baseBack, 0.0f},
            {0.0f, profile.noseHeight},
            {profile.topBack, profile.topHeight},
            {profile.depth, profile.topHeight},
            {profile.depth, 0.0f}};
}

// The profile swept along the nose line from `startS` to `endS`. Each end may be cut at a slant:
// a point `back` behind the nose reaches `slope · back` further than the nose does.
MeshData ExtrudeProfile(const std::vector<Vec2>& profile, const NoseLine& line, float startS, float endS,
                        float startSlope, float endSlope) {
    const auto at = [&](float s, const Vec2& point) {
        return line.origin + line.along * s + line.outward * point.x + kUp * point.y;
    };
    std::vector<Vec3> starts, ends;
    Vec3 centroid{0.0f};
    for (const Vec2& point : profile) {
        starts.push_back(at(startS - startSlope * point.x, point));
        ends.push_back(at(endS + endSlope * point.x, point));
        centroid += starts.back() + ends.back();
    }
    centroid /= static_cast<float>(2 * profile.size());

    MeshBuilder builder;
    // Side UVs in scene units: u along the nose line, v around the profile.
    float around = 0.0f;
    for (std::size_t k = 0; k < profile.size(); ++k) {
        const std::size_t next = (k + 1) % profile.size();
        const float edge = glm::distance(profile[k], profile[next]);
        const std::vector<Vec3> corners{starts[k], ends[k], ends[next], starts[next]};
        const auto sOf = [&](const Vec3& p) { return glm::dot(p - line.origin, line.along); };
        const std::vector<Vec2> uvs{{sOf(starts[k]), around},
                                    {sOf(ends[k]), around},
                                    {sOf(ends[next]), around + edge},
                                    {sOf(starts[next]), around + edge}};
        builder.AddFlatPolygon(corners, uvs, (corners[0] + corners[2]) * 0.5f - centroid);
        around += edge;
    }
    for (const std::vector<Vec3>* cap : {&starts, &ends}) {
        Vec3 capCentre{0.0f};
        for (const Vec3& corner : *cap) capCentre += corner;
        capCentre /= static_cast<float>(cap->size());
        builder.AddFlatPolygon(*cap, profile, capCentre - centroid);
    }
    return builder.Take();
}

// An open cup seen from inside: the wall faces its axis and the bottom faces up.
MeshData MakePocketCup(const Vec3& topCentre, float radius, float depth, int segments) {
    MeshBuilder builder;
    // Seen from inside, the way around that runs to the right is the opposite of outside's.
    builder.AddGrid(segments, 1, [&](int column, int row) {
        const float around = 1.0f - static_cast<float>(column) / segments;
        const Vec3 radial = AroundY(around);
        const Vec3 position = topCentre + radial * radius - kUp * (depth * (1.0f - static_cast<float>(row)));
        return Vertex{position, -radial, {static_cast<float>(column) / segments, static_cast<float>(row)}};
    });
    builder.AddLevelDisc(topCentre - kUp * depth, radius, segments, true);
    return builder.Take();
}

struct PocketCorner {
    Vec3 meeting;  // where the nose lines on either side meet (or cross the pocket, for a middle one)
    const PocketShape* shape;
    bool corner;
};

// The nose point of a jaw lies this far from the meeting point along its cushion's line.
float JawInset(const PocketCorner& pocket) {
    return pocket.corner ? pocket.shape->mouthWidth / std::sqrt(2.0f) : 0.5f * pocket.shape->mouthWidth;
}

std::array<PocketCorner, 6> PocketCorners(const TableShapeSettings& settings) {
    const float x = settings.playAreaHalfSize.x;
    const float z = settings.playAreaHalfSize.y;
    const float y = settings.bedHeight;
    const PocketShape* corner = &settings.cornerPocket;
    const PocketShape* middle = &settings.middlePocket;
    return {{{{-x, y, -z}, corner, true},
             {{-x, y, 0.0f}, middle, false},
             {{-x, y, z}, corner, true},
             {{x, y, z}, corner, true},
             {{x, y, 0.0f}, middle, false},
             {{x, y, -z}, corner, true}}};
}

PocketPlace PlacePocket(const PocketCorner& pocket) {
    // A corner pocket faces along the diagonal that bisects its two cushions.
    const Vec3 axis = glm::normalize(Vec3{std::copysign(1.0f, pocket.meeting.x), 0.0f,
                                          pocket.corner ? std::copysign(1.0f, pocket.meeting.z) : 0.0f});
    const Vec3 mouthCentre =
        pocket.corner ? pocket.meeting - axis * (0.5f * pocket.shape->mouthWidth) : pocket.meeting;
    return {mouthCentre, axis, pocket.meeting + axis * pocket.shape->cupSetback, pocket.shape->mouthWidth,
            pocket.corner};
}

NoseLine NoseLineBetween(const PocketCorner& from, const PocketCorner& to) {
    const Vec3 along = glm::normalize(to.meeting - from.meeting);
    Vec3 outward{along.z, 0.0f, -along.x};
    if (glm::dot(outward, from.meeting + to.meeting) < 0.0f) outward = -outward;
    const float length = glm::distance(from.meeting, to.meeting) - JawInset(from) - JawInset(to);
    return {from.meeting + along * JawInset(from), along, outward, length};
}

float JawSlope(const PocketCorner& pocket) { return std::tan(glm::radians(pocket.shape->jawAngleDegrees)); }

}  // namespace

TableShapes MakeTableShapes(const TableShapeSettings& settings) {
    const std::array<PocketCorner, 6> corners = PocketCorners(settings);
    const std::vector<Vec2> profile = ProfilePoints(settings.cushion);
    const float jaw = settings.jawLength;
    TableShapes shapes;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PocketCorner& from = corners[i];
        const PocketCorner& to = corners[(i + 1) % corners.size()];
        const NoseLine line = NoseLineBetween(from, to);
        shapes.pockets.push_back(PlacePocket(from));
        shapes.cushions.push_back(ExtrudeProfile(profile, line, jaw, line.length - jaw, 0.0f, 0.0f));
        shapes.jaws.push_back(ExtrudeProfile(profile, line, 0.0f, jaw, JawSlope(from), 0.0f));
        shapes.jaws.push_back(
            ExtrudeProfile(profile, line, line.length - jaw, line.length, 0.0f, JawSlope(to)));
        shapes.pocketCups.push_back(MakePocketCup(shapes.pockets.back().cupCentre, from.shape->cupRadius,
                                                  settings.cupDepth, std::max(settings.cupSegments, 3)));
    }
    return shapes;
}

}  // namespace engine
