/*
 * Builds the table's meshes with content::MakeTableShapes and measures them against the settings
 * they were made from. Small helpers pick out vertices, measure distances and test what lies over
 * what, and the tests combine them with the edge, loop and bounds checks from support. All but the
 * pocket placement test run on both the default settings and a narrow-pocketed variant, so
 * expectations are derived from the settings instead of fixed sizes. Parts are tied together by
 * index: pocket i goes with cup i and with jaws 2i and (2i + 11) % 12, and the mitre test takes
 * rails 0 and 1 as the long ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/table/TableShapes.h"
#include "tests/support/MeshChecks.h"

namespace {

using content::TableShapes;
using content::TableShapeSettings;
using engine::MeshData;
using engine::Vec3;

// How far a point lies outside the playing area's rectangle (negative inside).
float BeyondNoseLines(const Vec3& p, const TableShapeSettings& settings) {
    // The larger of the two overshoots, not the straight distance to a corner. With half sizes 10
    // and 20, the point x = 12, z = 21 overshoots by 2 and 1 and gives 2. playAreaHalfSize.y is
    // measured along z.
    return std::max(std::abs(p.x) - settings.playAreaHalfSize.x, std::abs(p.z) - settings.playAreaHalfSize.y);
}

// Positions come back in mesh order, and vertices sharing a position are kept as repeats. When
// nothing matches the list is empty, which NearestApart turns into infinity.
std::vector<Vec3> VerticesWhere(const MeshData& mesh, const auto& keep) {
    std::vector<Vec3> kept;
    for (const auto& vertex : mesh.vertices)
        if (keep(vertex.position)) kept.push_back(vertex.position);
    return kept;
}

// Compares each pair of points. If either list is empty the result stays INFINITY, so a comparison
// with an expected width fails instead of passing on no vertices.
float NearestApart(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    float nearest = INFINITY;
    for (const Vec3& p : a)
        for (const Vec3& q : b) nearest = std::min(nearest, glm::distance(p, q));
    return nearest;
}

// Distance seen from above: height is dropped, so points on the cloth, the rails and the cups can
// all be measured against a cup's centre.
float LevelDistance(const Vec3& a, const Vec3& b) {
    return glm::distance(engine::Vec2{a.x, a.z}, engine::Vec2{b.x, b.z});
}

// The place itself is not asked for a radius; its corner flag picks which of the two pocket shapes
// in the settings applies.
float CupRadius(const content::PocketPlace& place, const TableShapeSettings& settings) {
    return (place.corner ? settings.cornerPocket : settings.middlePocket).cupRadius;
}

// Whether (x, z) lies inside triangle t seen from above, edges included.
bool LiesOver(const MeshData& mesh, std::size_t t, const Vec3& p) {
    // Twice the signed area of the triangle a, b, p in the xz plane: its sign tells which side of
    // the line from a to b the point p is on, and zero means on the line.
    const auto side = [&](const Vec3& a, const Vec3& b) {
        return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x);
    };
    const Vec3& a = mesh.vertices[mesh.indices[3 * t]].position;
    const Vec3& b = mesh.vertices[mesh.indices[3 * t + 1]].position;
    const Vec3& c = mesh.vertices[mesh.indices[3 * t + 2]].position;
    // For corners (0, 0), (1, 0), (0, 1) in x and z, the point (0.25, 0.25) gives 0.25, 0.5 and
    // 0.25, all of one sign, so it is inside. The point (1, 1) gives 1, -1 and 1, so it is
    // outside.
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    constexpr float kOnEdge = 1e-5f;
    // Both signs are accepted, so the answer does not depend on the triangle's winding. The
    // tolerance applies to the doubled area, not to a distance, and lets a point on a shared edge
    // count for both neighbours.
    return (ab >= -kOnEdge && bc >= -kOnEdge && ca >= -kOnEdge) ||
           (ab <= kOnEdge && bc <= kOnEdge && ca <= kOnEdge);
}

// A second table that differs from the defaults in pockets, nose height, cup segments and rails.
// The corner pocket changes in its mouth width alone, while the middle pocket and the rail are
// assigned whole.
TableShapeSettings NarrowPockets() {
    TableShapeSettings settings;
    settings.cornerPocket.mouthWidth = 1.6f;
    settings.middlePocket = {
        .mouthWidth = 1.8f, .jawAngleDegrees = 20.0f, .cupRadius = 0.9f, .cupSetback = 0.9f};
    settings.cushion.noseHeight = 0.6f;
    settings.cupSegments = 24;
    settings.rail = {.width = 3.0f,
                     .aboveCushion = 0.1f,
                     .bevel = 0.5f,
                     .bevelSegments = 2,
                     .apronDrop = 1.5f,
                     .pocketClearance = 0.1f};
    return settings;
}

// Looped over by the tests, so an assertion added there must hold for both tables.
const TableShapeSettings kSettings[] = {TableShapeSettings{}, NarrowPockets()};

// The sizes are asserted first because the other tests index these lists by pocket, jaw and rail
// number.
TEST(TableShapes, CushionsAndJawsAreClosedSolidsAndCupsOpenAtTheTop) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = content::MakeTableShapes(settings);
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
            // A cup cannot pass closed(): its open top leaves one boundary edge for each segment,
            // which makes 24 with the narrow settings.
            const support::EdgeReport edges = support::CheckEdges(cup);
            EXPECT_EQ(edges.doubled, 0);
            EXPECT_EQ(edges.boundary, settings.cupSegments);
        }
    }
}

TEST(TableShapes, TheNoseIsTheNearestPartToThePlayAndSitsAtItsHeight) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = content::MakeTableShapes(settings);
        for (const auto* parts : {&table.cushions, &table.jaws}) {
            for (const MeshData& part : *parts) {
                // The minimum is signed, so expecting zero checks two things at once: the part
                // reaches the nose line, and no vertex of it sticks out over the playing area,
                // which would give a negative value.
                float nearest = INFINITY;
                for (const auto& vertex : part.vertices)
                    nearest = std::min(nearest, BeyondNoseLines(vertex.position, settings));
                EXPECT_NEAR(nearest, 0.0f, 1e-4f);
                // Picks the vertices that make up the nose itself, so its height can be checked
                // apart from the sloping or upright faces behind it.
                const auto onNoseLine = [&](const Vec3& p) { return BeyondNoseLines(p, settings) < 1e-4f; };
                for (const Vec3& p : VerticesWhere(part, onNoseLine))
                    EXPECT_NEAR(p.y, settings.bedHeight + settings.cushion.noseHeight, 1e-4f);
                // The solid stands on the cloth and ends at the cushion's top height, for jaws as
                // much as for cushions.
                const support::Bounds bounds = support::BoundsOf(part);
                EXPECT_NEAR(bounds.min.y, settings.bedHeight, 1e-4f);
                EXPECT_NEAR(bounds.max.y, settings.bedHeight + settings.cushion.topHeight, 1e-4f);
            }
        }
    }
}

TEST(TableShapes, PocketMouthsAndThroatsHaveTheirWidths) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = content::MakeTableShapes(settings);
        const float noseY = settings.bedHeight + settings.cushion.noseHeight;
        const float depth = settings.cushion.depth;
        // The jaw vertices are sorted by where they lie, not by index: nose height marks the
        // mouth, and a full cushion depth beyond the nose lines marks the throat.
        const auto atNose = [&](const Vec3& p) { return std::abs(p.y - noseY) < 1e-4f; };
        const auto atBack = [&](const Vec3& p) {
            return std::abs(BeyondNoseLines(p, settings) - depth) < 1e-4f;
        };
        for (std::size_t pocket = 0; pocket < 6; ++pocket) {
            SCOPED_TRACE(pocket);
            const content::PocketPlace& place = table.pockets[pocket];
            const content::PocketShape& shape = place.corner ? settings.cornerPocket : settings.middlePocket;
            // The jaw ending the cushion before this pocket, and the one starting the cushion after it.
            const MeshData& before = table.jaws[(2 * pocket + 11) % 12];
            // Jaws 2k and 2k + 1 belong to the start and end of cushion k. Pocket 1 therefore lies
            // between jaws 1 and 2, and pocket 0 wraps round to lie between jaws 11 and 0.
            const MeshData& after = table.jaws[2 * pocket];
            // The mouth is the shortest gap between nose vertices of the two facing jaws.
            EXPECT_NEAR(NearestApart(VerticesWhere(before, atNose), VerticesWhere(after, atNose)),
                        shape.mouthWidth, 1e-4f);
            EXPECT_FLOAT_EQ(place.mouthWidth, shape.mouthWidth);
            // Pockets are numbered round the table, so 1 and 4 are the middle ones and 0, 2, 3 and
            // 5 the corners.
            EXPECT_EQ(place.corner, pocket % 3 != 1);
            // A corner's jaws at 45° run parallel; a middle pocket's narrow by the angle each side.
            const float narrowing = place.corner ? std::tan(glm::radians(shape.jawAngleDegrees - 45.0f))
                                                 : std::tan(glm::radians(shape.jawAngleDegrees));
            // The throat is checked for middle pockets and for corners at exactly 45 degrees,
            // where tan(0) leaves it as wide as the mouth. At the narrow table's 20 degrees a
            // middle pocket loses about 0.364 of the cushion depth on each side.
            if (!place.corner || shape.jawAngleDegrees == 45.0f) {
                EXPECT_NEAR(NearestApart(VerticesWhere(before, atBack), VerticesWhere(after, atBack)),
                            shape.mouthWidth - 2.0f * depth * narrowing, 1e-4f);
            }
        }
    }
}

TEST(TableShapes, PocketsSitAtTheCornersAndMiddlesWithCupsBehindTheirMouths) {
    const TableShapeSettings settings;
    const TableShapes table = content::MakeTableShapes(settings);
    const float x = settings.playAreaHalfSize.x;
    const float z = settings.playAreaHalfSize.y;
    // Where the nose lines meet, or the middle of a long side, going round the table from (-x,
    // -z). The order has to match table.pockets, since both are read with the same index.
    const Vec3 meetings[] = {{-x, 0, -z}, {-x, 0, 0}, {-x, 0, z}, {x, 0, z}, {x, 0, 0}, {x, 0, -z}};
    for (std::size_t pocket = 0; pocket < 6; ++pocket) {
        SCOPED_TRACE(pocket);
        const content::PocketPlace& place = table.pockets[pocket];
        const content::PocketShape& shape = place.corner ? settings.cornerPocket : settings.middlePocket;
        const Vec3 meeting = meetings[pocket] + Vec3{0, settings.bedHeight, 0};
        EXPECT_NEAR(glm::length(place.axis), 1.0f, 1e-5f);
        // The table is centred on the origin, so a positive dot product means the axis points
        // outward, away from the play.
        EXPECT_GT(glm::dot(place.axis, meeting), 0.0f);
        // A corner mouth is the long side of a right triangle whose right angle is at the meeting
        // point, and the middle of that side is half its length away: a mouth 2 wide has its
        // centre 1 from the corner. A middle pocket's mouth is centred on the meeting point.
        EXPECT_NEAR(glm::distance(place.mouthCentre, meeting), place.corner ? 0.5f * shape.mouthWidth : 0.0f,
                    1e-4f);
        EXPECT_NEAR(glm::distance(place.cupCentre, meeting + place.axis * shape.cupSetback), 0.0f, 1e-4f);
        // The mesh is compared with the settings through its bounds: the rim is level with the
        // cloth, the floor lies cupDepth lower, and the span in x is the full diameter.
        const support::Bounds cup = support::BoundsOf(table.pocketCups[pocket]);
        EXPECT_NEAR(cup.max.y, settings.bedHeight, 1e-4f);
        EXPECT_NEAR(cup.min.y, settings.bedHeight - settings.cupDepth, 1e-4f);
        EXPECT_NEAR(cup.max.x - cup.min.x, 2.0f * shape.cupRadius, 1e-3f);
        EXPECT_NEAR(0.5f * (cup.max.z + cup.min.z), place.cupCentre.z, 1e-3f);
    }
}

TEST(TableShapes, TheBedIsLevelClothWithAHoleAtEveryCupsTopEdge) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = content::MakeTableShapes(settings);
        EXPECT_TRUE(support::IsWellFormed(table.bed));
        EXPECT_EQ(support::CheckEdges(table.bed).doubled, 0);
        // Texture coordinates follow world position, so the cloth pattern runs on unbroken across
        // triangles. With a tile of 2, a vertex at x = 3, z = -1 has the coordinates 1.5, -0.5.
        for (const auto& vertex : table.bed.vertices) {
            EXPECT_FLOAT_EQ(vertex.position.y, settings.bedHeight);
            EXPECT_EQ(vertex.normal, engine::kUp);
            EXPECT_NEAR(glm::distance(vertex.uv, engine::Vec2{vertex.position.x, vertex.position.z} /
                                                     settings.clothTile),
                        0.0f, 1e-5f);
        }
        // The outer edge reaches under the cushions to their back; every other loop is a hole.
        const support::Bounds bounds = support::BoundsOf(table.bed);
        EXPECT_GE(bounds.max.x, settings.playAreaHalfSize.x + settings.cushion.depth);
        EXPECT_GE(bounds.max.z, settings.playAreaHalfSize.y + settings.cushion.depth);
        std::vector<std::vector<Vec3>> loops = support::BoundaryLoops(table.bed);
        // One outline and six holes. An additional loop would be a crack or a stray gap in the
        // cloth.
        ASSERT_EQ(loops.size(), 7u);
        // Drops the outline, recognised as the loop that touches the bed's greatest x. Exact
        // comparison relies on the bounds being taken from these same vertices.
        std::erase_if(loops, [&](const std::vector<Vec3>& loop) {
            return std::any_of(loop.begin(), loop.end(), [&](const Vec3& p) { return p.x == bounds.max.x; });
        });
        // Six left means exactly one loop was taken as the outline, so no hole was lost with it.
        ASSERT_EQ(loops.size(), 6u);
        for (std::size_t pocket = 0; pocket < 6; ++pocket) {
            SCOPED_TRACE(pocket);
            const content::PocketPlace& place = table.pockets[pocket];
            // Loops come in no assumed order, so each pocket looks for the hole whose first point
            // lies within its cup's radius, with a little slack for rounding.
            const auto hole = std::find_if(loops.begin(), loops.end(), [&](const std::vector<Vec3>& loop) {
                return LevelDistance(loop.front(), place.cupCentre) < CupRadius(place, settings) + 1e-3f;
            });
            ASSERT_NE(hole, loops.end());
            EXPECT_EQ(hole->size(), static_cast<std::size_t>(settings.cupSegments));
            const auto cupTop = [&](const Vec3& p) { return std::abs(p.y - settings.bedHeight) < 1e-4f; };
            const std::vector<Vec3> cupRim = VerticesWhere(table.pocketCups[pocket], cupTop);
            for (const Vec3& p : *hole) {
                EXPECT_NEAR(LevelDistance(p, place.cupCentre), CupRadius(place, settings), 1e-4f);
                // Besides lying on the circle, each hole vertex must coincide with a rim vertex of
                // the cup; a hole turned by part of a segment would leave slivers between cloth
                // and cup.
                EXPECT_NEAR(NearestApart({p}, cupRim), 0.0f, 1e-4f);
            }
        }
    }
}

TEST(TableShapes, TheBedLiesUnderEveryBallOnThePlayAndNowhereOverACup) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = content::MakeTableShapes(settings);
        const MeshData& bed = table.bed;
        // shrink scales the radius because the hole is a polygon inside the circle: with 24
        // segments its sides come as near as cos(7.5 degrees), about 0.991 of the radius, and
        // cloth may rightly lie between side and circle.
        const auto overCup = [&](const Vec3& p, float shrink) {
            return std::any_of(
                table.pockets.begin(), table.pockets.end(), [&](const content::PocketPlace& place) {
                    return LevelDistance(p, place.cupCentre) < CupRadius(place, settings) * shrink;
                });
        };
        // A triangle's centre is inside the hole only if the triangle covers some of it.
        const float chord = std::cos(glm::pi<float>() / static_cast<float>(settings.cupSegments)) - 1e-4f;
        for (std::size_t t = 0; t < bed.triangleCount(); ++t) {
            const Vec3 centre =
                (bed.vertices[bed.indices[3 * t]].position + bed.vertices[bed.indices[3 * t + 1]].position +
                 bed.vertices[bed.indices[3 * t + 2]].position) /
                3.0f;
            EXPECT_FALSE(overCup(centre, chord)) << "triangle " << t;
        }
        const engine::Vec2 half = settings.playAreaHalfSize;
        constexpr int kSamples = 40;
        for (int i = 0; i <= kSamples; ++i) {
            for (int j = 0; j <= kSamples; ++j) {
                // A grid of 41 by 41 points reaching the nose lines on all sides: i = 0 gives
                // -half.x, i = 20 gives 0 and i = 40 gives +half.x.
                const Vec3 ball{half.x * (2.0f * i / kSamples - 1.0f), settings.bedHeight,
                                half.y * (2.0f * j / kSamples - 1.0f)};
                // The full radius is used here, so the thin strips between the hole's straight
                // sides and the circle are not required to have cloth.
                if (overCup(ball, 1.0f)) continue;
                bool covered = false;
                for (std::size_t t = 0; t < bed.triangleCount() && !covered; ++t)
                    covered = LiesOver(bed, t, ball);
                EXPECT_TRUE(covered) << ball.x << ", " << ball.z;
            }
        }
    }
}

// Every open edge of the bed runs along its outline or round a hole: an open edge anywhere else is a
// crack where a coarse cell's side meets finer cells without their corners.
TEST(TableShapes, TheBedIsFewTrianglesWithNoOpenEdgeInsideTheCloth) {
    constexpr std::size_t kTriangleBudget = 1500;
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = content::MakeTableShapes(settings);
        EXPECT_LT(table.bed.triangleCount(), kTriangleBudget);
        const support::Bounds bounds = support::BoundsOf(table.bed);
        // Both ends must share the same side of the bed's bounds. Two points on different sides
        // would pass if tested singly, though the edge between them cuts across the cloth.
        const auto alongOutline = [&](const Vec3& p, const Vec3& q) {
            const auto onSide = [](float a, float b, float min, float max) {
                return a == b && (a == min || a == max);
            };
            return onSide(p.x, q.x, bounds.min.x, bounds.max.x) ||
                   onSide(p.z, q.z, bounds.min.z, bounds.max.z);
        };
        // Both ends must lie on the circle of the same cup, for the same reason.
        const auto roundAHole = [&](const Vec3& p, const Vec3& q) {
            return std::any_of(table.pockets.begin(), table.pockets.end(),
                               [&](const content::PocketPlace& place) {
                                   const float radius = CupRadius(place, settings);
                                   return std::abs(LevelDistance(p, place.cupCentre) - radius) < 1e-4f &&
                                          std::abs(LevelDistance(q, place.cupCentre) - radius) < 1e-4f;
                               });
        };
        for (const std::vector<Vec3>& loop : support::BoundaryLoops(table.bed)) {
            for (std::size_t k = 0; k < loop.size(); ++k) {
                const Vec3& p = loop[k];
                // The index wraps so that the edge from the last point back to the first is
                // checked too.
                const Vec3& q = loop[(k + 1) % loop.size()];
                EXPECT_TRUE(alongOutline(p, q) || roundAHole(p, q))
                    << "(" << p.x << ", " << p.z << ") to (" << q.x << ", " << q.z << ")";
            }
        }
    }
}

TEST(TableShapes, RailsStandBehindTheCushionsAndLeaveThePocketsOpen) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = content::MakeTableShapes(settings);
        ASSERT_EQ(table.rails.size(), 4u);
        // The rail's height is stacked from the bed up: cushion top first, then the rail's rise
        // above it, 0.1 in the narrow settings.
        const float top = settings.bedHeight + settings.cushion.topHeight + settings.rail.aboveCushion;
        for (std::size_t r = 0; r < 4; ++r) {
            SCOPED_TRACE(r);
            const MeshData& rail = table.rails[r];
            EXPECT_TRUE(support::IsWellFormed(rail));
            EXPECT_EQ(support::CheckEdges(rail).doubled, 0);
            // Open only underneath: along the foot of its inner wall and of its apron.
            for (const auto& loop : support::BoundaryLoops(rail))
                for (const Vec3& p : loop) EXPECT_LE(p.y, settings.bedHeight + 1e-4f);
            const support::Bounds bounds = support::BoundsOf(rail);
            EXPECT_NEAR(bounds.max.y, top, 1e-4f);
            EXPECT_NEAR(bounds.min.y, settings.bedHeight - settings.rail.apronDrop, 1e-4f);
            for (const auto& vertex : rail.vertices) {
                // No rail vertex may come in front of the cushions' back, which keeps the rails
                // from cutting into them.
                EXPECT_GE(BeyondNoseLines(vertex.position, settings), settings.cushion.depth - 1e-4f);
                // Clearance is measured at the vertices and from above. A narrow middle pocket
                // needs 0.9 + 0.1 = 1.0 from its cup's centre.
                for (const content::PocketPlace& place : table.pockets)
                    EXPECT_GE(LevelDistance(vertex.position, place.cupCentre),
                              CupRadius(place, settings) + settings.rail.pocketClearance - 1e-4f);
            }
        }
    }
}

TEST(TableShapes, RailsMeetInMitresFromTheInnerCorners) {
    for (const TableShapeSettings& settings : kSettings) {
        const TableShapes table = content::MakeTableShapes(settings);
        // The inner corner where the cushions' backs meet; the mitre starts here.
        const engine::Vec2 back = settings.playAreaHalfSize + engine::Vec2{settings.cushion.depth};
        // How far a point lies past the 45° line from the inner corner toward the short rails' side.
        const auto pastMitre = [&](const Vec3& p) {
            // Absolute values fold the four corners into one. With the inner corner at (10, 20),
            // the point x = 11, z = 23 is 3 - 1 = 2 past the line, on the short rails' side; zero
            // is on the mitre.
            return (std::abs(p.z) - back.y) - (std::abs(p.x) - back.x);
        };
        std::vector<Vec3> shortRails;
        for (const MeshData* rail : {&table.rails[2], &table.rails[3]})
            for (const auto& vertex : rail->vertices) shortRails.push_back(vertex.position);
        for (std::size_t r = 0; r < 4; ++r) {
            SCOPED_TRACE(r);
            const bool longRail = r < 2;
            for (const auto& vertex : table.rails[r].vertices) {
                const float past = pastMitre(vertex.position);
                // Long rails must stay at or below zero and short ones at or above it, so the two
                // kinds meet at the mitre without overlapping.
                EXPECT_LE(longRail ? past : -past, 1e-4f);
                // Where a long rail reaches the mitre, a short one has a corner there too.
                if (longRail && std::abs(past) < 1e-4f) {
                    // Matching corners let the two rails join without a gap along the mitre.
                    EXPECT_NEAR(NearestApart({vertex.position}, shortRails), 0.0f, 1e-4f);
                }
            }
        }
    }
}

}  // namespace
