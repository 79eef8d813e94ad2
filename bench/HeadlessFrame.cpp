/*
 * Brings a game up at its menu, starts a match and hands the running harness to the caller to own.
 */
#include "bench/HeadlessFrame.h"

#include "game/core/MatchChoice.h"

namespace bench {

std::unique_ptr<support::GameHarness> StartHeadlessFrame(benchmark::State& state) {
    auto game = std::make_unique<support::GameHarness>(support::AtMenu());
    if (game->StartMatch(game::MatchChoice(game::MODE_TYPE::VS_HUMAN, 0, 0))) return game;
    state.SkipWithError("the match did not start");
    // The harness dies here with the local pointer, so callers must test for null before their
    // loop.
    return nullptr;
}

}  // namespace bench
