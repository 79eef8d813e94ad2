// A full-power break in the real game, headless: from the cue ball's launch until every ball has
// been settled at rest, through the whole frame loop (physics, damping, contacts, pockets, the rest
// test; no rendering). Reports the wall time per break, how many times faster than real time the
// break runs, the heap allocations per physics step while the balls roll (whole frames), and those
// of the frame in which they come to rest, where the turn changes hands.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/AllocationCounter.h"
#include "bench/HeadlessFrame.h"
#include "engine/physics/RigidBody.h"
#include "game/core/MainScript.h"

namespace {

using engine::Vec3;

constexpr float kFullPower = 100.0f;

void BM_FullPowerBreak(benchmark::State& state) {
    const std::unique_ptr<support::GameHarness> started = bench::StartHeadlessFrame(state);
    if (!started) return;
    support::GameHarness& game = *started;
    game::MainScript& main = game.Main();
    const support::GameHarness::TablePosition racked = game.SaveTable();
    const Vec3 apex = game.BallPosition(1) + Vec3{0.3f, 0.0f, 0.0f};
    const auto breakFromTheRack = [&] {
        game.RestoreTable(racked);
        main.ballsPottedCount = 0;
        main.currentCueBallRBody->SetVelocity(glm::normalize(apex - game.BallPosition(0)) * kFullPower);
        main.bBallIsStanding = false;
    };
    // One break first, untimed, in which the lists that a break fills grow to the sizes it needs.
    breakFromTheRack();
    game.RunUntil([&main] { return main.bBallIsStanding; }, 60 * support::GameHarness::kFramesPerSecond);

    double gameSeconds = 0.0, wallSeconds = 0.0;
    std::int64_t rolling = 0, settling = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        breakFromTheRack();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const double gameStart = game.GameSeconds();
        const double countedFrom = gameStart;
        double lastFrameFrom = countedFrom;
        while (!main.bBallIsStanding) {
            lastFrameFrom = game.GameSeconds();
            const std::int64_t before = bench::AllocationCount();
            game.RunFrames(1);
            (main.bBallIsStanding ? settling : rolling) += bench::AllocationCount() - before;
        }
        steps += static_cast<std::int64_t>((lastFrameFrom - countedFrom) / 0.02 + 0.5);
        gameSeconds += game.GameSeconds() - gameStart;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto breaks = static_cast<double>(state.iterations());
    state.counters["game_s_per_break"] = gameSeconds / breaks;
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
    state.counters["allocs_per_step"] = static_cast<double>(rolling) / static_cast<double>(steps);
    state.counters["allocs_settling"] = static_cast<double>(settling) / breaks;
}
BENCHMARK(BM_FullPowerBreak)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
