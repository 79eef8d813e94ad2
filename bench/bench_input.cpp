// One frame of a drag on the table with the real game headless: the hand input turning the drag into
// the frame's aiming input, the cue following the aim and the camera gliding behind the cue ball, as
// the game runs them in every frame while a player aims.
#include <benchmark/benchmark.h>

#include "bench/HeadlessFrame.h"
#include "game/core/MainScript.h"

namespace {

void BM_DragFrame(benchmark::State& state) {
    const std::unique_ptr<support::GameHarness> started = bench::StartHeadlessFrame(state);
    if (!started) return;
    support::GameHarness& game = *started;
    game::MainScript& main = game.Main();
    // A finger down on the table and moving: the frame's touch stays Moved until the next frame.
    game.input.Press(0, {640.0f, 360.0f});
    game.RunFrames(1);
    game.input.MoveBy(0, {12.0f, 0.0f});
    game.RunFrames(1);
    for (auto _ : state) {
        main.InputUpdate();
        main.CueUpdate();
        main.CameraUpdate();
        benchmark::DoNotOptimize(main.inputValues);
    }
    state.counters["aimPerFrame"] = main.inputValues.x;
}
BENCHMARK(BM_DragFrame);

}  // namespace

BENCHMARK_MAIN();
