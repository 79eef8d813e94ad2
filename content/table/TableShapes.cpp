#include "content/table/TableShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/procedural/MeshBuilder.h"

namespace content {

using engine::AroundY;
using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::MeshBuilder;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
using engine::Vertex;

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

// A round opening, in the level plane, that the bed and the rails leave clear.
struct Hole {
    Vec3 centre;
    float radius;
};

// The cup's top edge: the same points, in the same order, that MakePocketCup puts round its rim.
std::vector<Vec3> RimPoints(const Hole& hole, int segments) {
    std::vector<Vec3> rim;
    for (int k = 0; k < segments; ++k)
        rim.push_back(hole.centre + AroundY(static_cast<float>(k) / segments) * hole.radius);
    return rim;
}

int CupSegments(const TableShapeSettings& settings) { return std::max(settings.cupSegments, 3); }

// Round each hole the bed is gridded in cells about a ball across; the hole takes out the block of
// cells round it and is stitched to that block's edge. The open cloth between keeps only every
// kCoarseStride-th line of that lattice, and every line through a block runs the bed's full width, so
// coarse and fine cells share all their corners and no edge ends part way along another.
constexpr float kBedCell = 1.0f;
constexpr int kCoarseStride = 6;
// Cloth left beyond a hole where it comes nearest the bed's edge, so no stitch there is a sliver.
constexpr float kClothBeyondHoles = 0.3f;

// The uniform lattice of cells a ball across that the bed's lines are picked from.
struct BedLattice {
    Vec2 halfSize;
    int columns, rows;
    float y;
    Vec3 Node(int column, int row) const {
        return {-halfSize.x + 2.0f * halfSize.x * static_cast<float>(column) / static_cast<float>(columns), y,
                -halfSize.y + 2.0f * halfSize.y * static_cast<float>(row) / static_cast<float>(rows)};
    }
};

BedLattice LatticeUnder(const TableShapeSettings& settings, const std::vector<Hole>& holes) {
    Vec2 half = settings.playAreaHalfSize + Vec2{settings.cushion.depth};
    for (const Hole& hole : holes)
        half =
            glm::max(half, glm::abs(Vec2{hole.centre.x, hole.centre.z}) + (hole.radius + kClothBeyondHoles));
    const auto cellsOver = [](float length) {
        return std::max(1, static_cast<int>(std::ceil(length / kBedCell)));
    };
    return {half, cellsOver(2.0f * half.x), cellsOver(2.0f * half.y), settings.bedHeight};
}

// Lattice cells [column0, column1) × [row0, row1): those reaching within kClothBeyondHoles of the hole.
struct CellBlock {
    int column0, column1, row0, row1;
    bool HasCell(int column, int row) const {
        return column >= column0 && column < column1 && row >= row0 && row < row1;
    }
};

CellBlock BlockAround(const BedLattice& lattice, const Hole& hole) {
    const float reach = hole.radius + kClothBeyondHoles;
    const auto cellAt = [](float offset, float half, int cells) {
        return (offset + half) / (2.0f * half) * static_cast<float>(cells);
    };
    const auto first = [&](float offset, float half, int cells) {
        return std::clamp(static_cast<int>(std::floor(cellAt(offset, half, cells))), 0, cells);
    };
    const auto last = [&](float offset, float half, int cells) {
        return std::clamp(static_cast<int>(std::ceil(cellAt(offset, half, cells))), 0, cells);
    };
    return {first(hole.centre.x - reach, lattice.halfSize.x, lattice.columns),
            last(hole.centre.x + reach, lattice.halfSize.x, lattice.columns),
            first(hole.centre.z - reach, lattice.halfSize.y, lattice.rows),
            last(hole.centre.z + reach, lattice.halfSize.y, lattice.rows)};
}

// The lattice lines the bed keeps across one axis: both ends, every kCoarseStride-th, and all those
// bounding a cell of some block, whose ranges `spans` gives. Maps each lattice line to its place among
// the kept ones, or -1.
std::vector<int> KeptLines(int cells, const std::vector<std::pair<int, int>>& spans) {
    std::vector<int> place(static_cast<std::size_t>(cells) + 1, -1);
    int kept = 0;
    for (int line = 0; line <= cells; ++line) {
        const bool inSpan = std::any_of(spans.begin(), spans.end(), [&](const std::pair<int, int>& span) {
            return line >= span.first && line <= span.second;
        });
        if (line == 0 || line == cells || line % kCoarseStride == 0 || inSpan) place[line] = kept++;
    }
    return place;
}

// The lattice lines kept as the bed's grid, and the vertex each kept node becomes.
struct BedGrid {
    std::vector<int> columnPlace, rowPlace;
    int keptColumns;
    bool HasNode(int column, int row) const { return columnPlace[column] >= 0 && rowPlace[row] >= 0; }
    std::uint32_t VertexAt(int column, int row) const {
        return static_cast<std::uint32_t>(rowPlace[row] * keptColumns + columnPlace[column]);
    }
};

BedGrid GridKeeping(const BedLattice& lattice, const std::vector<CellBlock>& blocks) {
    std::vector<std::pair<int, int>> columnSpans, rowSpans;
    for (const CellBlock& block : blocks) {
        columnSpans.emplace_back(block.column0, block.column1);
        rowSpans.emplace_back(block.row0, block.row1);
    }
    BedGrid grid{KeptLines(lattice.columns, columnSpans), KeptLines(lattice.rows, rowSpans), 0};
    grid.keptColumns = static_cast<int>(std::count_if(grid.columnPlace.begin(), grid.columnPlace.end(),
                                                      [](int place) { return place >= 0; }));
    return grid;
}

// The block's edge as lattice (column, row) nodes; all of them are kept.
std::vector<std::pair<int, int>> BlockEdgeNodes(const CellBlock& block) {
    std::vector<std::pair<int, int>> nodes;
    for (int column = block.column0; column <= block.column1; ++column) {
        nodes.emplace_back(column, block.row0);
        nodes.emplace_back(column, block.row1);
    }
    for (int row = block.row0 + 1; row < block.row1; ++row) {
        nodes.emplace_back(block.column0, row);
        nodes.emplace_back(block.column1, row);
    }
    return nodes;
}

// A ring of vertices round a point, in order of angle.
struct Ring {
    std::vector<std::uint32_t> vertices;
    std::vector<float> angles;
    float AngleAt(std::size_t k) const {
        return angles[k % angles.size()] + (k >= angles.size() ? glm::two_pi<float>() : 0.0f);
    }
    std::uint32_t At(std::size_t k) const { return vertices[k % vertices.size()]; }
};

Ring RingAround(const Vec3& centre, const std::vector<std::pair<std::uint32_t, Vec3>>& points) {
    std::vector<std::pair<float, std::uint32_t>> byAngle;
    for (const auto& [vertex, position] : points)
        byAngle.emplace_back(std::atan2(position.z - centre.z, position.x - centre.x), vertex);
    std::sort(byAngle.begin(), byAngle.end());
    Ring ring;
    for (const auto& [angle, vertex] : byAngle) {
        ring.angles.push_back(angle);
        ring.vertices.push_back(vertex);
    }
    return ring;
}

// Joins two rings round the same centre, taking whichever ring's next vertex comes first by angle,
// so that every triangle spans one step of one ring and none cross.
void StitchRings(MeshBuilder& builder, const Ring& inner, const Ring& outer) {
    std::size_t i = 0, o = 0;
    while (i < inner.vertices.size() || o < outer.vertices.size()) {
        const bool innerNext = o == outer.vertices.size() ||
                               (i < inner.vertices.size() && inner.AngleAt(i + 1) <= outer.AngleAt(o + 1));
        if (innerNext) {
            builder.AddTriangle(inner.At(i), inner.At(i + 1), outer.At(o));
            ++i;
        } else {
            builder.AddTriangle(inner.At(i), outer.At(o + 1), outer.At(o));
            ++o;
        }
    }
}

// The kept lattice lines after `line`: where the bed's cell starting there ends.
int NextKept(const std::vector<int>& place, int line) {
    int next = line + 1;
    while (place[next] < 0) ++next;
    return next;
}

MeshData MakeBed(const TableShapeSettings& settings, const std::vector<Hole>& holes) {
    const BedLattice lattice = LatticeUnder(settings, holes);
    std::vector<CellBlock> blocks;
    for (const Hole& hole : holes) blocks.push_back(BlockAround(lattice, hole));
    const BedGrid grid = GridKeeping(lattice, blocks);
    MeshBuilder builder;
    const auto clothVertex = [&](const Vec3& position) {
        return Vertex{position, kUp, Vec2{position.x, position.z} / settings.clothTile};
    };
    for (int row = 0; row <= lattice.rows; ++row)
        for (int column = 0; column <= lattice.columns; ++column)
            if (grid.HasNode(column, row)) builder.AddVertex(clothVertex(lattice.Node(column, row)));
    for (int row = 0; row < lattice.rows; row = NextKept(grid.rowPlace, row)) {
        const int nextRow = NextKept(grid.rowPlace, row);
        for (int column = 0; column < lattice.columns; column = NextKept(grid.columnPlace, column)) {
            // A kept cell that is a block's is a single lattice cell, as every line round it is kept.
            if (std::any_of(blocks.begin(), blocks.end(),
                            [&](const CellBlock& block) { return block.HasCell(column, row); }))
                continue;
            const int nextColumn = NextKept(grid.columnPlace, column);
            builder.AddQuad(grid.VertexAt(column, row), grid.VertexAt(column, nextRow),
                            grid.VertexAt(nextColumn, nextRow), grid.VertexAt(nextColumn, row));
        }
    }
    for (std::size_t h = 0; h < holes.size(); ++h) {
        std::vector<std::pair<std::uint32_t, Vec3>> rim, edge;
        for (const Vec3& point : RimPoints(holes[h], CupSegments(settings)))
            rim.emplace_back(builder.AddVertex(clothVertex(point)), point);
        for (const auto& [column, row] : BlockEdgeNodes(blocks[h]))
            edge.emplace_back(grid.VertexAt(column, row), lattice.Node(column, row));
        StitchRings(builder, RingAround(holes[h].centre, rim), RingAround(holes[h].centre, edge));
    }
    return builder.Take();
}

// A straight stretch of rail: `s` runs along it, `t` outward from the table's centre line, with
// along = up × outward so that its surfaces grid up the way MeshBuilder winds them. Its ends are
// mitred at 45° from the inner corner, where the neighbouring rail's inner edge crosses this one's.
struct RailRun {
    Vec3 outward;
    Vec3 along;
    float corner;  // s of the inner corners: the neighbouring cushions' back
    float inner;   // t of the cushions' back
    float outer;   // t of the outer face
    float end() const { return corner + outer - inner; }
    // How far along the rail a point `t` across reaches before the mitre.
    float MitreAt(float t) const { return corner + t - inner; }
};

RailRun MakeRailRun(const Vec3& outward, float corner, float inner, float width) {
    return {outward, glm::cross(kUp, outward), corner, inner, inner + width};
}

// Straight stretches of rail get a column this often; round an opening, one per cup rim point.
constexpr float kRailStep = 4.0f;

// The rail's inner edge at `s`: the cushions' back, or the far side of an opening that reaches it.
float RailInnerEdge(const RailRun& run, const std::vector<Hole>& openings, float s) {
    float t = run.inner;
    for (const Hole& opening : openings) {
        const float across = s - glm::dot(opening.centre, run.along);
        if (std::abs(across) < opening.radius)
            t = std::max(t, glm::dot(opening.centre, run.outward) +
                                std::sqrt(opening.radius * opening.radius - across * across));
    }
    return t;
}

// How far along the rail, toward `side` (±1), its inner edge meets the mitre: past the inner corner
// when a corner pocket's opening bites into it there. Found by halving, as the edge falls away and
// the mitre moves out.
float InnerEdgeMeetsMitre(const RailRun& run, const std::vector<Hole>& openings, float side) {
    float low = run.corner, high = run.end();
    for (int step = 0; step < 40; ++step) {
        const float middle = 0.5f * (low + high);
        if (RailInnerEdge(run, openings, side * middle) - run.inner > middle - run.corner)
            low = middle;
        else
            high = middle;
    }
    return side * low;
}

// The fixed part of the cross-section, from where the top levels off at the outer edge round the
// bevel and down the apron: (t, y) with its (outward, up) normal.
struct RailPoint {
    Vec2 at;
    Vec2 normal;
};

std::vector<RailPoint> OuterProfile(const RailShape& rail, float outer, float top, float bottom) {
    std::vector<RailPoint> points;
    const int segments = std::max(rail.bevelSegments, 1);
    for (int k = 0; k <= segments; ++k) {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / segments;
        const Vec2 normal{std::sin(angle), std::cos(angle)};
        points.push_back({Vec2{outer - rail.bevel, top - rail.bevel} + normal * rail.bevel, normal});
    }
    points.push_back({{outer, bottom}, {1.0f, 0.0f}});
    return points;
}

// Where the columns fall along the rail: its ends, every rim point of an opening that cuts into it,
// the points where an opening leaves the cushions' back and where each part of the cross-section
// meets the mitre, then evenly between.
std::vector<float> RailColumns(const RailRun& run, const std::vector<Hole>& openings,
                               const std::vector<RailPoint>& outerProfile, const Vec2& innerCorners,
                               int segments) {
    std::vector<float> cuts{-run.end(), run.end(), innerCorners.x, innerCorners.y};
    for (const RailPoint& point : outerProfile)
        for (float side : {-1.0f, 1.0f}) cuts.push_back(side * run.MitreAt(point.at.x));
    const auto within = [&](float s) { return s > innerCorners.x && s < innerCorners.y; };
    for (const Hole& opening : openings) {
        for (const Vec3& point : RimPoints(opening, segments)) {
            const float s = glm::dot(point, run.along);
            if (glm::dot(point, run.outward) > run.inner && within(s)) cuts.push_back(s);
        }
        const float backToCentre = run.inner - glm::dot(opening.centre, run.outward);
        if (std::abs(backToCentre) >= opening.radius) continue;
        const float halfChord = std::sqrt(opening.radius * opening.radius - backToCentre * backToCentre);
        for (float s : {glm::dot(opening.centre, run.along) - halfChord,
                        glm::dot(opening.centre, run.along) + halfChord})
            if (within(s)) cuts.push_back(s);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<float> columns{cuts.front()};
    for (std::size_t k = 1; k < cuts.size(); ++k) {
        const float gap = cuts[k] - columns.back();
        if (gap < 1e-4f) continue;
        const int steps = static_cast<int>(std::ceil(gap / kRailStep));
        const float from = columns.back();
        for (int step = 1; step < steps; ++step)
            columns.push_back(from + gap * static_cast<float>(step) / steps);
        columns.push_back(cuts[k]);
    }
    return columns;
}

// A rail's cross-sections along its run, from which its top, inner wall and mitre faces are built;
// s runs along the rail, t outward from the play area.
struct RailFrame {
    const RailRun& run;
    float bed;
    float top;
    std::vector<RailPoint> outerProfile;
    Vec2 innerCorners;
    std::vector<float> columns;
    std::vector<Vec2> innerEdge;  // (s, t) per column, held at the mitre beyond it

    Vec3 At(float s, float t, float y) const { return run.along * s + run.outward * t + kUp * y; }
    float Mitred(float s, float t) const { return std::copysign(std::min(std::abs(s), run.MitreAt(t)), s); }
    int lastColumn() const { return static_cast<int>(columns.size()) - 1; }
    int ColumnNearest(float s) const {
        return static_cast<int>(
            std::min_element(columns.begin(), columns.end(),
                             [&](float a, float b) { return std::abs(a - s) < std::abs(b - s); }) -
            columns.begin());
    }
};

RailFrame MakeRailFrame(const TableShapeSettings& settings, const RailRun& run,
                        const std::vector<Hole>& openings) {
    const float top = settings.bedHeight + settings.cushion.topHeight + settings.rail.aboveCushion;
    const float bottom = settings.bedHeight - settings.rail.apronDrop;
    RailFrame frame{run, settings.bedHeight, top, OuterProfile(settings.rail, run.outer, top, bottom), {}, {},
                    {}};
    frame.innerCorners = {InnerEdgeMeetsMitre(run, openings, -1.0f),
                          InnerEdgeMeetsMitre(run, openings, 1.0f)};
    frame.columns = RailColumns(run, openings, frame.outerProfile, frame.innerCorners, CupSegments(settings));
    for (float s : frame.columns) {
        const float held = std::clamp(s, frame.innerCorners.x, frame.innerCorners.y);
        frame.innerEdge.push_back({held, RailInnerEdge(run, openings, held)});
    }
    return frame;
}

// The top from the inner edge out, round the bevel and down the apron; v from the apron's foot.
void AddRailTop(MeshBuilder& builder, const RailFrame& frame) {
    const std::vector<RailPoint>& profile = frame.outerProfile;
    std::vector<float> heightUp{0.0f};
    for (std::size_t k = profile.size() - 1; k > 0; --k)
        heightUp.insert(heightUp.begin(), heightUp.front() + glm::distance(profile[k].at, profile[k - 1].at));
    builder.AddGrid(frame.lastColumn(), static_cast<int>(profile.size()), [&](int column, int row) {
        if (row == 0) {
            const Vec2 edge = frame.innerEdge[column];
            return Vertex{frame.At(edge.x, edge.y, frame.top),
                          kUp,
                          {edge.x, heightUp.front() + profile.front().at.x - edge.y}};
        }
        const RailPoint& point = profile[row - 1];
        const float s = frame.Mitred(frame.columns[column], point.at.x);
        const Vec3 normal = frame.run.outward * point.normal.x + kUp * point.normal.y;
        return Vertex{frame.At(s, point.at.x, point.at.y), normal, {s, heightUp[row - 1]}};
    });
}

// The inner wall between the mitres: behind the cushion, or the opening's wall carrying the cup's up
// to the top.
void AddRailInnerWall(MeshBuilder& builder, const RailFrame& frame) {
    const int wallFirst = frame.ColumnNearest(frame.innerCorners.x);
    const int wallLast = frame.ColumnNearest(frame.innerCorners.y);
    builder.AddGrid(wallLast - wallFirst, 1, [&](int offset, int row) {
        const int column = wallFirst + offset;
        const Vec2 before = frame.innerEdge[std::max(column - 1, wallFirst)];
        const Vec2 after = frame.innerEdge[std::min(column + 1, wallLast)];
        const Vec3 facing = glm::normalize(
            glm::cross(kUp, frame.At(after.x, after.y, 0.0f) - frame.At(before.x, before.y, 0.0f)));
        const float y = row == 0 ? frame.bed : frame.top;
        const Vec2 edge = frame.innerEdge[column];
        return Vertex{frame.At(edge.x, edge.y, y), facing, {edge.x, y - frame.bed}};
    });
}

// The mitre faces, where the neighbouring rails' meet them.
void AddRailMitres(MeshBuilder& builder, const RailFrame& frame) {
    for (int column : {0, frame.lastColumn()}) {
        const Vec2 edge = frame.innerEdge[column];
        std::vector<Vec3> corners{frame.At(edge.x, edge.y, frame.bed), frame.At(edge.x, edge.y, frame.top)};
        std::vector<Vec2> uvs{{edge.y, frame.bed}, {edge.y, frame.top}};
        for (const RailPoint& point : frame.outerProfile) {
            corners.push_back(
                frame.At(frame.Mitred(frame.columns[column], point.at.x), point.at.x, point.at.y));
            uvs.push_back(point.at);
        }
        builder.AddFlatPolygon(corners, uvs, frame.run.along * (column == 0 ? -1.0f : 1.0f));
    }
}

MeshData MakeRail(const TableShapeSettings& settings, const RailRun& run, const std::vector<Hole>& openings) {
    const RailFrame frame = MakeRailFrame(settings, run, openings);
    MeshBuilder builder;
    AddRailTop(builder, frame);
    AddRailInnerWall(builder, frame);
    AddRailMitres(builder, frame);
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

void AddBedAndRails(const TableShapeSettings& settings, TableShapes& shapes) {
    std::vector<Hole> cups, openings;
    for (const PocketPlace& pocket : shapes.pockets) {
        const float radius = (pocket.corner ? settings.cornerPocket : settings.middlePocket).cupRadius;
        cups.push_back({pocket.cupCentre, radius});
        openings.push_back({pocket.cupCentre, radius + settings.rail.pocketClearance});
    }
    shapes.bed = MakeBed(settings, cups);
    const Vec2 back = settings.playAreaHalfSize + Vec2{settings.cushion.depth};
    const float width = settings.rail.width;
    for (const float side : {-1.0f, 1.0f})
        shapes.rails.push_back(
            MakeRail(settings, MakeRailRun(kRight * side, back.y, back.x, width), openings));
    for (const float side : {-1.0f, 1.0f})
        shapes.rails.push_back(
            MakeRail(settings, MakeRailRun(kForward * side, back.x, back.y, width), openings));
}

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
                                                  settings.cupDepth, CupSegments(settings)));
    }
    AddBedAndRails(settings, shapes);
    return shapes;
}

}  // namespace content
