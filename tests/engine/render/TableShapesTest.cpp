/*
 * Builds whole tables with MakeTableShapes and checks the geometry by measuring the vertices, so
 * the tests don't depend on how the meshes are put together. Distances are taken from the nose
 * lines, the edges of the playing area's rectangle, through BeyondNoseLines; VerticesWhere picks
 * the points at one level or depth, and NearestApart gives the gap between two such sets. The
 * first three tests run over both entries of kSettings, the last over the default settings.
 * Pockets, cups and jaws are tied together by index alone, so the order in which they are
 * generated is part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/procedural/TableShapes.h"
#include "tests/engine/render/MeshChecks.h"

namespace {

using engine::MeshData;
using engine::TableShapes;
using engine::TableShapeSettings;
using engine::Vec3;

// How far a point lies outside the playing area's rectangle (negative inside).
float BeyondNoseLines(const Vec3& p, const TableShapeSettings& settings) {
    // The second half size is called y but lies along world z. The larger overhang wins: with half
    // sizes 10 and 5, the point x = 12, z = 3 gives max(2, -2) = 2. Past a corner this is the
    // larger of the two overhangs, not the diagonal distance.
    return std::max(std::abs(p.x) - settings.playAreaHalfSize.x, std::abs(p.z) - settings.playAreaHalfSize.y);
}

std::vector<Vec3> VerticesWhere(const MeshData& mesh, const auto& keep) {
    std::vector<Vec3> kept;
    for (const auto& vertex : mesh.vertices)
        if (keep(vertex.position)) kept.push_back(vertex.position);
    return kept;
}

// Stays infinite when either list is empty, so a filter that matches no vertex fails the width
// checks instead of slipping through them.
float NearestApart(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    float nearest = INFINITY;
    for (const Vec3& p : a)
        for (const Vec3& q : b) nearest = std::min(nearest, glm::distance(p, q));
    return nearest;
}

// A second shape with tighter mouths, so the checks can't pass on the defaults alone. The middle
// pocket is replaced as a whole, while the corner pocket keeps its other defaults.
TableShapeSettings NarrowPockets() {
    TableShapeSettings settings;
    settings.cornerPocket.mouthWidth = 1.6f;
    settings.middlePocket = {
        .mouthWidth = 1.8f, .jawAngleDegrees = 20.0f, .cupRadius = 0.9f, .cupSetback = 0.9f};
    settings.cushion.noseHeight = 0.6f;
    return settings;
}

const TableShapeSettings kSettings[] = {TableShapeSettings{}, NarrowPockets()};

TEST(TableShapes, CushionsAndJawsAreClosedSolidsAndCupsOpenAtTheTop) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = engine::MakeTableShapes(settings);
        ASSERT_EQ(table.pockets.size(), 6u);
        ASSERT_EQ(table.cushions.size(), 6u);
        ASSERT_EQ(table.jaws.size(), 12u);
        ASSERT_EQ(table.pocketCups.size(), 6u);
        for (const auto* parts : {&table.cushions, &table.jaws}) {
            for (const MeshData& part : *parts) {
                EXPECT_TRUE(support::IsWellFormed(part));
                EXPECT_TRUE(support::CheckEdges(part).closed());
            }
        }
        for (const MeshData& cup : table.pocketCups) {
            EXPECT_TRUE(support::IsWellFormed(cup));
            const support::EdgeReport edges = support::CheckEdges(cup);
            EXPECT_EQ(edges.doubled, 0);
            // The open rim is a ring with one edge per segment, so a further hole in the cup would
            // raise the count.
            EXPECT_EQ(edges.boundary, settings.cupSegments);
        }
    }
}

TEST(TableShapes, TheNoseIsTheNearestPartToThePlayAndSitsAtItsHeight) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = engine::MakeTableShapes(settings);
        for (const auto* parts : {&table.cushions, &table.jaws}) {
            for (const MeshData& part : *parts) {
                float nearest = INFINITY;
                for (const auto& vertex : part.vertices)
                    nearest = std::min(nearest, BeyondNoseLines(vertex.position, settings));
                // Near zero rules out both errors: a negative value means the part reaches into
                // the playing area, a positive one that it stops short of the nose line.
                EXPECT_NEAR(nearest, 0.0f, 1e-4f);
                const auto onNoseLine = [&](const Vec3& p) { return BeyondNoseLines(p, settings) < 1e-4f; };
                for (const Vec3& p : VerticesWhere(part, onNoseLine))
                    EXPECT_NEAR(p.y, settings.bedHeight + settings.cushion.noseHeight, 1e-4f);
                const support::Bounds bounds = support::BoundsOf(part);
                EXPECT_NEAR(bounds.min.y, settings.bedHeight, 1e-4f);
                EXPECT_NEAR(bounds.max.y, settings.bedHeight + settings.cushion.topHeight, 1e-4f);
            }
        }
    }
}

TEST(TableShapes, PocketMouthsAndThroatsHaveTheirWidths) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = engine::MakeTableShapes(settings);
        const float noseY = settings.bedHeight + settings.cushion.noseHeight;
        const float depth = settings.cushion.depth;
        const auto atNose = [&](const Vec3& p) { return std::abs(p.y - noseY) < 1e-4f; };
        const auto atBack = [&](const Vec3& p) {
            return std::abs(BeyondNoseLines(p, settings) - depth) < 1e-4f;
        };
        for (std::size_t pocket = 0; pocket < 6; ++pocket) {
            SCOPED_TRACE(pocket);
            const engine::PocketPlace& place = table.pockets[pocket];
            const engine::PocketShape& shape = place.corner ? settings.cornerPocket : settings.middlePocket;
            // The jaw ending the cushion before this pocket, and the one starting the cushion after it.
            const MeshData& before = table.jaws[(2 * pocket + 11) % 12];
            // Cushion k has jaw 2k at its start and 2k + 1 at its end. Adding 11 modulo 12 steps
            // back by one without going below zero in unsigned arithmetic: pocket 0 takes jaws 11
            // and 0, pocket 1 takes jaws 1 and 2.
            const MeshData& after = table.jaws[2 * pocket];
            EXPECT_NEAR(NearestApart(VerticesWhere(before, atNose), VerticesWhere(after, atNose)),
                        shape.mouthWidth, 1e-4f);
            EXPECT_FLOAT_EQ(place.mouthWidth, shape.mouthWidth);
            // Counting round the table, pockets 1 and 4 are the middles.
            EXPECT_EQ(place.corner, pocket % 3 != 1);
            // A corner's jaws at 45° run parallel; a middle pocket's narrow by the angle each side.
            const float narrowing = place.corner ? std::tan(glm::radians(shape.jawAngleDegrees - 45.0f))
                                                 : std::tan(glm::radians(shape.jawAngleDegrees));
            // Each jaw closes in by depth times the tangent over the cushion's depth. For a mouth
            // of 1.8, an angle of 20° and a depth of 1, the throat is 1.8 - 2 * 0.364 = 1.072.
            if (!place.corner || shape.jawAngleDegrees == 45.0f) {
                EXPECT_NEAR(NearestApart(VerticesWhere(before, atBack), VerticesWhere(after, atBack)),
                            shape.mouthWidth - 2.0f * depth * narrowing, 1e-4f);
            }
        }
    }
}

TEST(TableShapes, PocketsSitAtTheCornersAndMiddlesWithCupsBehindTheirMouths) {
    const TableShapeSettings settings;
    const TableShapes table = engine::MakeTableShapes(settings);
    const float x = settings.playAreaHalfSize.x;
    const float z = settings.playAreaHalfSize.y;
    // The order runs along the -x side towards +z, then back along the +x side, and has to match
    // the order of table.pockets.
    const Vec3 meetings[] = {{-x, 0, -z}, {-x, 0, 0}, {-x, 0, z}, {x, 0, z}, {x, 0, 0}, {x, 0, -z}};
    for (std::size_t pocket = 0; pocket < 6; ++pocket) {
        SCOPED_TRACE(pocket);
        const engine::PocketPlace& place = table.pockets[pocket];
        const engine::PocketShape& shape = place.corner ? settings.cornerPocket : settings.middlePocket;
        const Vec3 meeting = meetings[pocket] + Vec3{0, settings.bedHeight, 0};
        EXPECT_NEAR(glm::length(place.axis), 1.0f, 1e-5f);
        EXPECT_GT(glm::dot(place.axis, meeting), 0.0f);
        // A corner's mouth is the hypotenuse across the right angle where two nose lines meet, and
        // its midpoint lies half its length from that angle: 0.8 for a mouth of 1.6. A middle
        // mouth lies on the nose line itself, so its centre is the meeting point.
        EXPECT_NEAR(glm::distance(place.mouthCentre, meeting), place.corner ? 0.5f * shape.mouthWidth : 0.0f,
                    1e-4f);
        EXPECT_NEAR(glm::distance(place.cupCentre, meeting + place.axis * shape.cupSetback), 0.0f, 1e-4f);
        const support::Bounds cup = support::BoundsOf(table.pocketCups[pocket]);
        EXPECT_NEAR(cup.max.y, settings.bedHeight, 1e-4f);
        EXPECT_NEAR(cup.min.y, settings.bedHeight - settings.cupDepth, 1e-4f);
        EXPECT_NEAR(cup.max.x - cup.min.x, 2.0f * shape.cupRadius, 1e-3f);
        EXPECT_NEAR(0.5f * (cup.max.z + cup.min.z), place.cupCentre.z, 1e-3f);
    }
}

}  // namespace
