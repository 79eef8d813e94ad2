// A full-power break in the real game, headless: from the cue ball's launch until every ball has
// been settled at rest, through the whole frame loop (physics, damping, contacts, pockets, the rest
// test; no rendering). Reports the wall time per break, how many times faster than real time the
// break runs, and the heap allocations per physics step while the balls roll.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/AllocationCounter.h"
#include "bench/HeadlessFrame.h"
#include "engine/physics/RigidBody.h"
#include "game/core/MainScript.h"

namespace {

using engine::Vec3;

constexpr float kFullPower = 100.0f;
// Frames at the start of a break in which the pack's first contacts settle the buffers' sizes.
constexpr int kWarmUpFrames = 10;

void BM_FullPowerBreak(benchmark::State& state) {
    const std::unique_ptr<support::GameHarness> started = bench::StartHeadlessFrame(state);
    if (!started) return;
    support::GameHarness& game = *started;
    game::MainScript& main = game.Main();
    const support::GameHarness::TablePosition racked = game.SaveTable();
    const Vec3 apex = game.BallPosition(1) + Vec3{0.3f, 0.0f, 0.0f};

    double gameSeconds = 0.0, wallSeconds = 0.0;
    std::int64_t allocations = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.RestoreTable(racked);
        main.ballsPottedCount = 0;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const double gameStart = game.GameSeconds();
        const Vec3 from = game.BallPosition(0);
        main.currentCueBallRBody->SetVelocity(glm::normalize(apex - from) * kFullPower);
        main.bBallIsStanding = false;
        game.RunFrames(kWarmUpFrames);
        const std::int64_t before = bench::AllocationCount();
        const double countedFrom = game.GameSeconds();
        while (!main.bBallIsStanding) game.RunFrames(1);
        allocations += bench::AllocationCount() - before;
        steps += static_cast<std::int64_t>((game.GameSeconds() - countedFrom) / 0.02 + 0.5);
        gameSeconds += game.GameSeconds() - gameStart;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["game_s_per_break"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_FullPowerBreak)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
