// The aiming guide's prediction, once, on a full table: the real game headless, a frame's opening
// position with all 22 balls on the cloth and the cue aimed at a red, as the game computes it in
// every frame while the balls stand.
#include <benchmark/benchmark.h>

#include "game/core/MainScript.h"
#include "tests/support/GameHarness.h"

namespace {

void BM_UpdateGuide(benchmark::State& state) {
    support::GameOptions options;
    options.start = support::StartAt::Menu;
    support::GameHarness game(options);
    if (!game.StartMatch(game::MatchChoice(game::MODE_TYPE::VS_HUMAN, 0, 0))) {
        state.SkipWithError("the match did not start");
        return;
    }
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
