// What the UI costs each frame for a menu-sized screen: 20 panels of 4 rows of 3 elements (300
// graphics, four levels deep): building the frame's quads, and finding what lies under the pointer.
#include <benchmark/benchmark.h>

#include "engine/platform/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

class Panel : public engine::Graphic {
public:
    void PopulateMesh(engine::UiMesh& mesh, const engine::UiDrawContext& context) const override {
        mesh.AddRect(nullptr, context.rect, engine::Rect{{0, 0}, {1, 1}}, color);
    }
};

engine::GameObject& AddPanel(engine::GameObject& parent, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& object = parent.AddChild("panel");
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vec2(0.0f);
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    object.AddComponent<Panel>();
    return object;
}

struct MenuScreen {
    MenuScreen() {
        engine::GameObject& root = engine.scenes.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        for (int p = 0; p < 20; ++p) {
            engine::GameObject& panel = AddPanel(root, {60.0f * static_cast<float>(p), 40.0f}, {300, 400});
            panel.AddComponent<engine::CanvasGroup>().alpha = 0.9f;
            for (int r = 0; r < 4; ++r) {
                engine::GameObject& row =
                    AddPanel(panel, {10, 10 + 90.0f * static_cast<float>(r)}, {280, 80});
                for (int e = 0; e < 3; ++e) AddPanel(row, {10 + 90.0f * static_cast<float>(e), 10}, {80, 60});
            }
        }
    }
    engine::Engine engine;
};

void BM_BuildDrawList300Graphics(benchmark::State& state) {
    MenuScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(screen.engine.ui.BuildDrawList().quads().size());
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_BuildDrawList300Graphics);

// A point over the first panel, so the search walks every later panel before it finds the hit.
void BM_Raycast300Graphics(benchmark::State& state) {
    MenuScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(screen.engine.ui.Raycast({30, 60}));
}
BENCHMARK(BM_Raycast300Graphics);

}  // namespace
