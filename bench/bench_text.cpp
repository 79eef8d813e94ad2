// What text costs: baking a glyph atlas for a new size (printable ASCII, once per font and size),
// the per-change work of parsing markup and laying a paragraph out, and the per-frame drawing of a
// label that does not change, whose allocations are counted (operator new) to show it makes none.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/platform/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextLayout.h"

namespace {

std::shared_ptr<const engine::Font> NormalFont() {
    return engine::Font::Load(engine::FontLibrary::DefaultFontPath(engine::FontStyle::Normal));
}

// Shared by the parsing, layout and drawing benchmarks below, so their figures are for the same
// text.
const std::string kStatus =
    "Rack: <color=#FFE000>2</color>\nPlayer: <color=#FFE000>Player 1</color>\nCurrent Break: "
    "<color=#FFE000>56</color>\nPoints Remaining: <color=#FFE000>75</color> and a longer line of plain words "
    "that has to wrap at least once or twice in the box it is given";

void BM_BakeAsciiAtlas(benchmark::State& state) {
    // Loaded outside the loop, so that reading the font file is not part of the bake time.
    const auto font = NormalFont();
    const int pixelSize = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A fresh atlas on each pass, since one kept from the pass before would already hold its
        // glyphs. Its destruction is timed too.
        engine::GlyphAtlas atlas(font, pixelSize);
        benchmark::DoNotOptimize(atlas.texture().image().alpha.data());
    }
}
BENCHMARK(BM_BakeAsciiAtlas)->Arg(20)->Arg(45)->Arg(64)->Unit(benchmark::kMillisecond);

// A title at the largest baked size: only its own letters.
void BM_BakeTitleAt128(benchmark::State& state) {
    const auto font = NormalFont();
    const std::u32string title = U"SNOOKER PRACTICE";
    for (auto _ : state) {
        engine::GlyphAtlas atlas(font, 128);
        // Called for its effect on the atlas; the result is dropped. The title has 16 characters
        // but only 12 different ones, so four of the calls ask for a glyph already requested.
        for (const char32_t c : title) atlas.Glyph(font->GlyphIndex(c));
        benchmark::DoNotOptimize(atlas.texture().image().alpha.data());
    }
}
BENCHMARK(BM_BakeTitleAt128)->Unit(benchmark::kMillisecond);

void BM_ParseRichText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseRichText(kStatus));
}
BENCHMARK(BM_ParseRichText)->Unit(benchmark::kMicrosecond);

void BM_LayoutWrappedParagraph(benchmark::State& state) {
    const auto font = NormalFont();
    const std::vector<engine::TextRun> runs = engine::ParseRichText(kStatus);
    // The settings hold bare pointers, so `font` has to outlive them. One font stands in both
    // places, as the text has no bold markup.
    const engine::TextLayoutSettings settings{.normal = font.get(), .bold = font.get(), .fontSize = 30.0f};
    // The runs were parsed once above, which leaves only the layout in the timing.
    for (auto _ : state) benchmark::DoNotOptimize(engine::LayoutText(runs, settings, {{0, 0}, {500, 400}}));
}
BENCHMARK(BM_LayoutWrappedParagraph)->Unit(benchmark::kMicrosecond);

void BM_DrawSteadyLabel(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.screenSize = {1280, 720};
    engine::Engine engine(settings);
    engine::GameObject& canvas = engine.scenes.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& rect = canvas.AddChild("Status").AddComponent<engine::RectTransform>();
    rect.sizeDelta = {500, 400};
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.text = kStatus;
    text.fontSize = 30.0f;
    text.shadow = engine::TextShadow{};
    engine::UiMesh mesh;
    const engine::UiDrawContext context{.pixelsPerUnit = 1.0f, .rect = rect.rect()};
    // One drawing before the count is taken, so that first-time work, such as laying the text out
    // and growing the mesh, is not charged to the steady frames.
    text.PopulateMesh(mesh, context);
    const std::int64_t before = bench::AllocationCount();
    for (auto _ : state) {
        // The same mesh is emptied and refilled, so it ends up holding one frame's quads, which is
        // what the "quads" counter reports.
        mesh.Clear();
        text.PopulateMesh(mesh, context);
        benchmark::DoNotOptimize(mesh.entries().data());
    }
    state.counters["quads"] = static_cast<double>(mesh.entries().size());
    // An average over all passes: a single stray allocation in 1000 frames shows as 0.001, not as
    // zero.
    state.counters["allocations/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawSteadyLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
