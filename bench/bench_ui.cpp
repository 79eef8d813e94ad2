// What the UI costs each frame for a menu-sized screen: 20 panels of 4 rows of 3 elements (300
// graphics, four levels deep): building the frame's quads, and finding what lies under the pointer.
// Then the game's own screens, the real game headless: a frame of the in-game panel during a shot
// (the player panels growing, a score changing, the quads built), and a frame of a panel transition
// (the switch smoothing, every element of the panels following it, the quads built).
#include <benchmark/benchmark.h>

#include "bench/HeadlessFrame.h"
#include "engine/platform/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/MainScript.h"
#include "game/ui/UIAnimator.h"
#include "tests/support/GameHarness.h"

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

void BM_HudFrameDuringShot(benchmark::State& state) {
    const std::unique_ptr<support::GameHarness> started = bench::StartHeadlessFrame(state);
    if (!started) return;
    support::GameHarness& game = *started;
    game::MainScript& main = game.Main();
    game.Strike(0.0f, 1.0f);
    game.RunFrames(30);
    int points = 0;
    for (auto _ : state) {
        main.MenuSystemUpdate();
        main.IGAvatarsUpdate();
        // A new score each frame: its text is laid out again.
        main.igPlayerScoreTexts[0]->text = std::to_string(++points % 148);
        benchmark::DoNotOptimize(game.engine.ui.BuildDrawList().quads().size());
    }
    state.counters["ballsMoving"] = main.bBallIsStanding ? 0 : 1;
}
BENCHMARK(BM_HudFrameDuringShot);

void BM_PanelTransitionFrame(benchmark::State& state) {
    support::GameHarness game(support::AtMenu());
    if (!game.RunUntilShowing(game::Parda::MainMenu)) {
        state.SkipWithError("the main menu did not show");
        return;
    }
    game::MainScript& main = game.Main();
    main.SwitchScreen(game::Parda::ModeTypeSelect);
    const std::vector<game::UIAnimator*> animators =
        game.Find("Canvas").GetComponentsInChildren<game::UIAnimator>();
    for (auto _ : state) {
        // Held half way out, so every frame is one in motion.
        game::MainScript::btnAnimValue = 0.5f;
        main.btnAnimVel = 0.0f;
        main.MenuSystemUpdate();
        for (game::UIAnimator* animator : animators) animator->Update();
        benchmark::DoNotOptimize(game.engine.ui.BuildDrawList().quads().size());
    }
    state.counters["animators"] = static_cast<double>(animators.size());
}
BENCHMARK(BM_PanelTransitionFrame);

}  // namespace
