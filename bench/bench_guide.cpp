// The aiming guide's prediction, once, on a full table: the real game headless, a frame's opening
// position with all 22 balls on the cloth and the cue aimed at a red, as the game computes it in
// every frame while the balls stand.
#include <benchmark/benchmark.h>

#include "bench/HeadlessFrame.h"
#include "game/core/MainScript.h"

namespace {

void BM_UpdateGuide(benchmark::State& state) {
    const std::unique_ptr<support::GameHarness> started = bench::StartHeadlessFrame(state);
    if (!started) return;
    support::GameHarness& game = *started;
    game::MainScript& main = game.Main();
    for (auto _ : state) {
        main.UpdateGuide();
        benchmark::DoNotOptimize(main.guideColRingPosVec);
    }
    state.counters["hitsBall"] =
        main.guideFirstHitObj && main.guideFirstHitObj->CompareTag("ballTag") ? 1 : 0;
}
BENCHMARK(BM_UpdateGuide);

}  // namespace

BENCHMARK_MAIN();
