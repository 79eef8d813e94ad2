// What the game's own sounds cost to make at start-up: every clip together, and the music alone
// (the bulk of it), as the table scene makes them.
#include <benchmark/benchmark.h>

#include "content/audio/GameSounds.h"
#include "content/audio/Music.h"
#include "game/presentation/ResourcesTavrin.h"

namespace {

void BM_GameSounds(benchmark::State& state) {
    for (auto _ : state) {
        game::ResourcesTavrin sounds;
        content::audio::MakeGameSounds(sounds);
        benchmark::DoNotOptimize(sounds.musicsArray.data());
    }
}
BENCHMARK(BM_GameSounds)->Unit(benchmark::kMillisecond);

void BM_MusicLoops(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::audio::MusicLoops());
}
BENCHMARK(BM_MusicLoops)->Unit(benchmark::kMillisecond);

}  // namespace
