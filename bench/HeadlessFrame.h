#pragma once
// Where the benchmarks of play begin: the real game headless, as the tests start it, at the opening
// position of a frame between two humans, the player to break free to strike.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/support/GameHarness.h"

namespace bench {

// nullptr, with the benchmark skipped and told why, when the frame did not start.
std::unique_ptr<support::GameHarness> StartHeadlessFrame(benchmark::State& state);

}  // namespace bench
