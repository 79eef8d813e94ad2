// The rules' decisions at the end of a shot, over a full table of 22 balls: the settlement with the
// colours it puts back, and the re-spot search when every spot is covered.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/rules/ReSpotSearch.h"
#include "game/rules/SnookerRules.h"

namespace {

using engine::Vec3;

constexpr float kY = 13.95f;

game::SpotTable Spots() {
    game::SpotTable table;
    table.spots = {Vec3(-5.75f, kY, -20.108f), Vec3(5.75f, kY, -20.108f), Vec3(0.0f, kY, -20.108f),
                   Vec3(0.0f, kY, 0.0f),       Vec3(0.0f, kY, 16.675f),   Vec3(0.0f, kY, 27.295f)};
    table.playAreaLimit = Vec3(16.42f, 0.0f, 33.35f);
    return table;
}

// The cue ball and 21 object balls: a red on every spot, the rest of the reds in a line behind the
// black to the top cushion and beside the pink, the colours spread about the bed.
std::vector<Vec3> CrowdedTable() {
    std::vector<Vec3> balls;
    for (const Vec3& spot : Spots().spots) balls.push_back(spot);
    for (float z = 28.3f; z < 33.0f; z += 1.0f) balls.emplace_back(0.0f, kY, z);
    for (float x = 1.1f; balls.size() < 16; x += 1.1f) balls.emplace_back(x, kY, 16.675f);
    for (float z = -12.0f; balls.size() < 22; z += 4.0f) balls.emplace_back(8.0f, kY, z);
    return balls;
}

// A foul with the reds left: the black and the pink went down and come back, highest first.
void BM_SettleShotOnAFullTable(benchmark::State& state) {
    const std::vector<Vec3> balls = CrowdedTable();
    const game::SpotTable table = Spots();
    game::SnookerState s;
    s.snookerRedCountVal = 15;
    s.snookerRedPottedCount = 4;
    s.snookerTargetBall = game::kRedOn;
    s.snookerFirstTouchedBallNum = 1;
    s.snookerHighestIllegalValue = 7;
    game::ShotFlags f;
    f.firstBallTouched = f.foulInThisTurn = true;
    const game::ColoursOff off{false, false, false, false, true, true};
    for (auto _ : state) {
        const game::ShotSettlement r = game::SettleShot(s, f, game::TURN::PLAYER_1, off, [] { return 0; });
        benchmark::DoNotOptimize(game::ReSpotPoints(r.reSpot, table, balls));
    }
}
BENCHMARK(BM_SettleShotOnAFullTable);

// Every spot covered and the black's way to the top cushion filled: the search turns toward baulk.
void BM_ReSpotSearchEverySpotCovered(benchmark::State& state) {
    const std::vector<Vec3> balls = CrowdedTable();
    const game::SpotTable table = Spots();
    for (auto _ : state) benchmark::DoNotOptimize(game::ReSpotPoint(7, table, balls));
}
BENCHMARK(BM_ReSpotSearchEverySpotCovered);

}  // namespace
