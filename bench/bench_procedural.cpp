// What the procedural assets cost at start-up: each default texture, and the meshes the table and
// the balls are built from.
#include <benchmark/benchmark.h>

#include "content/table/TableShapes.h"
#include "engine/render/procedural/ClothTexture.h"
#include "engine/render/procedural/ShadowBlob.h"
#include "engine/render/procedural/Shapes.h"
#include "engine/render/procedural/SkyCubeMap.h"
#include "engine/render/procedural/WoodTexture.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace {

// Each function calls one maker inside the timed loop and hands the result to DoNotOptimize, so
// that the compiler cannot drop the work. The result is a temporary, so its destruction is timed
// with its making. The functions here share no variables, and the BENCHMARK lines register them by
// name, so a filter can run one alone.
void BM_ClothTexture256(benchmark::State& state) {
    // The size in the benchmark's name is not passed here but left to the maker's default: change
    // that default and the name must follow.
    for (auto _ : state) benchmark::DoNotOptimize(engine::MakeClothTexture());
}
BENCHMARK(BM_ClothTexture256)->Unit(benchmark::kMillisecond);

void BM_ClothTexture512(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::MakeClothTexture({.size = 512}));
}
BENCHMARK(BM_ClothTexture512)->Unit(benchmark::kMillisecond);

void BM_ClothPattern256(benchmark::State& state) {
    // The cast checks nothing, so the registered arguments must stay within the enumerators.
    const auto pattern = static_cast<engine::ClothPattern>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::MakeClothPattern({.pattern = pattern}));
}
// DenseRange includes both ends, hence the minus one: a count of 4 would run 0, 1, 2 and 3.
BENCHMARK(BM_ClothPattern256)->DenseRange(0, engine::kClothPatternCount - 1)->Unit(benchmark::kMillisecond);

void BM_WoodTexture512x256(benchmark::State& state) {
    const auto stain = static_cast<engine::WoodStain>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::MakeWoodTexture({.stain = stain}));
}
// Stains are listed by hand, so a new one needs its own Arg to be timed.
BENCHMARK(BM_WoodTexture512x256)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The UI's atlas of shapes and icons, drawn the first time a sprite is asked for.
void BM_UiSpriteLibrary(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::SpriteLibrary());
}
BENCHMARK(BM_UiSpriteLibrary)->Unit(benchmark::kMillisecond);

void BM_SkyCubeMap6x128(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::MakeSkyCubeMap());
}
BENCHMARK(BM_SkyCubeMap6x128)->Unit(benchmark::kMillisecond);

void BM_ShadowBlob64(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::MakeShadowBlob());
}
BENCHMARK(BM_ShadowBlob64)->Unit(benchmark::kMillisecond);

void BM_Sphere32x16(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::MakeSphere());
}
BENCHMARK(BM_Sphere32x16)->Unit(benchmark::kMicrosecond);

void BM_TableShapes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::MakeTableShapes());
}
BENCHMARK(BM_TableShapes)->Unit(benchmark::kMicrosecond);

}  // namespace
