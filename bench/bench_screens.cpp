// The whole game in a real window at 1280 × 720, started at its logo as a player starts it and paced
// at its own 60 frames a second, through the screens a player spends his time on: the main menu at
// rest and with a panel transition running, a frame's aim with the finger up, a drag turning the aim,
// the pause panel, and a full-power break rolling out. Each screen is measured over wall time: the
// frames shown a second, the 50th and 95th percentile and longest interval between frames, the CPU of
// every thread (software GL draws on several) per frame run and in cores, and the share of frames
// that were drawn and shown. The benchmarks walk one game from screen to screen in the order they
// are registered. Run it under a display, e.g. `xvfb-run -a -s "-screen 0 1280x720x24" bench_screens`.
// `--screenshots DIR` also writes each screen's last frame, as it was drawn, to DIR/<benchmark>.png.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/FrameTiming.h"
#include "content/Scenes.h"
#include "content/logo/LogoScene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeapSettings.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/gl/GlDevice.h"
#include "game/core/MainScript.h"
#include "game/persistence/SaveSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::MainScript;
using game::Parda;

constexpr engine::PixelSize kSize{1280, 720};
// Longer than any wait of the game's own (the logo, the loading, a shot rolling out), at 60 a second.
constexpr int kMaxFrames = 6000;
constexpr int kSettleFrames = 240;
constexpr double kStillSeconds = 10.0;
constexpr double kMovingSeconds = 5.0;
// Aimed from where the cue ball is racked in the D at the apex of the pack.
constexpr float kBreakYaw = -5.5f;

struct Game {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::ScriptedInput> input;
    std::string renderer;
    bool matchStarted = false;

    bool Open(std::string& error) {
        window = engine::SdlWindow::Open({kSize, false, "bench_screens"}, error);
        if (!window) return false;
        engine = std::make_unique<engine::Engine>(engine::EngineSettings{1, std::nullopt, window->size()});
        auto device = engine::gl::GlDevice::Create(error);
        if (!device) return false;
        renderer = device->description();
        engine->render.SetDevice(std::move(device));
        input = std::make_unique<engine::ScriptedInput>(engine->input);
        app = std::make_unique<engine::App>(*engine, *window);
        app->PresentBlank();
        content::RegisterScenes(engine->scenes);
        engine->scenes.LoadScene(content::kLogoSceneName);
        return true;
    }

    bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            if (condition()) return true;
            app->RunFrame();
        }
        return false;
    }

    static MainScript& Main() { return *MainScript::instance; }

    bool Settled(Parda panel) const {
        const MainScript& main = Main();
        return main.curScreen == panel && main.screenToGoAfterMenuAnim == Parda::Null && !main.bAnimateGui;
    }

    // Until half a second's frames show nothing new: the camera has come to rest. The menu's view
    // sways for ever, so a few seconds end the wait.
    void RunUntilThePictureRests() {
        int resting = 0;
        for (int frame = 0; frame < kSettleFrames && resting < 30; ++frame) {
            const std::uint64_t shown = app->framesShown();
            app->RunFrame();
            resting = app->framesShown() == shown ? resting + 1 : 0;
        }
    }

    bool AtMainMenu() {
        if (!RunUntil([] { return MainScript::instance && MainScript::instance->levelLoadingDone; }))
            return false;
        // The benchmarks run in order: the menu's come before the match.
        if (matchStarted) return false;
        if (!RunUntil([this] { return Settled(Parda::MainMenu); })) return false;
        RunUntilThePictureRests();
        return true;
    }

    // A frame between two players, the breaker's cue ball confirmed where it was racked and the
    // camera come to rest behind it.
    bool Aiming() {
        if (!matchStarted && !AtMainMenu()) return false;
        MainScript& main = Main();
        if (!matchStarted) {
            matchStarted = true;
            game::SaveSystem::saveData.bShowHelp = false;
            main.StartMatchWith(game::MatchChoice(game::MODE_TYPE::VS_HUMAN));
            if (!RunUntil([&main] { return main.bTossDone && main.bBallIsStanding && main.bBallInHand; }))
                return false;
            main.OnClickPlaceBallOkBtn();
        }
        // The back key on the pause panel resumes.
        if (main.bGamePaused) main.BackButtonFunctions();
        if (!RunUntil([this, &main] { return Settled(Parda::InGame) && !main.bGamePaused; })) return false;
        RunUntilThePictureRests();
        return true;
    }

    // Where a point on the cloth shows on the window, in pixels.
    engine::Vec2 OnScreen(const engine::Vec3& world) const {
        const engine::Vec3 point = engine->render.mainCamera()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
};

Game* TheGame(std::string& error) {
    static std::unique_ptr<Game> game;
    static std::string openError;
    if (!game && openError.empty()) {
        game = std::make_unique<Game>();
        if (!game->Open(openError)) game.reset();
    }
    error = openError;
    return game.get();
}

// Where each screen's last frame is written, if anywhere.
std::string& ScreenshotFolder() {
    static std::string folder;
    return folder;
}

// The last frame shown, read back as it was drawn (moving or still), not drawn again.
void WriteScreenshot(Game& game, const char* screen) {
    if (ScreenshotFolder().empty()) return;
    const std::string path = ScreenshotFolder() + "/" + screen + ".png";
    std::string error;
    if (!engine::WritePng(game.engine->render.device().ReadScreen(), path, error))
        std::fprintf(stderr, "bench_screens: %s\n", error.c_str());
}

// Frames of the game for `seconds` of wall time, `step` played into each before it runs; `screen`
// names its screenshot.
void MeasureScreen(
    benchmark::State& state, Game& game, const char* screen, double seconds,
    const std::function<void(int)>& step = [](int) {}) {
    std::vector<double> intervals;
    int frames = 0;
    const std::uint64_t shownBefore = game.app->framesShown();
    const double cpuStart = bench::ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        Clock::time_point last = start;
        while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
            step(frames++);
            game.app->RunFrame();
            const Clock::time_point now = Clock::now();
            intervals.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = bench::ProcessCpuSeconds() - cpuStart;
    const auto shown = static_cast<double>(game.app->framesShown() - shownBefore);
    state.counters["fps"] = shown / wall;
    state.counters["p50_ms"] = bench::Percentile(intervals, 0.5);
    state.counters["p95_ms"] = bench::Percentile(intervals, 0.95);
    state.counters["max_ms"] = bench::Percentile(intervals, 1.0);
    state.counters["cpu_ms_per_frame"] = cpu * 1000.0 / static_cast<double>(std::max(frames, 1));
    state.counters["cores"] = cpu / wall;
    state.counters["drawn"] = shown / static_cast<double>(std::max(frames, 1));
    state.SetLabel(game.renderer);
    WriteScreenshot(game, screen);
}

// Opens the game and brings it to a screen, or skips the benchmark saying why not.
Game* GameAt(benchmark::State& state, bool (Game::*screen)()) {
    std::string error;
    Game* game = TheGame(error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    if (!(game->*screen)()) {
        state.SkipWithError("the game did not reach the screen");
        return nullptr;
    }
    return game;
}

void BM_MenuStill(benchmark::State& state) {
    if (Game* game = GameAt(state, &Game::AtMainMenu)) MeasureScreen(state, *game, "menu", kStillSeconds);
}
BENCHMARK(BM_MenuStill)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The about panel and the main menu in turn, the next switch asked for as the last one lands.
void BM_MenuTransition(benchmark::State& state) {
    Game* game = GameAt(state, &Game::AtMainMenu);
    if (!game) return;
    MeasureScreen(state, *game, "menu-transition", kMovingSeconds, [game](int) {
        MainScript& main = Game::Main();
        if (main.screenToGoAfterMenuAnim != Parda::Null || main.bAnimateGui) return;
        main.SwitchScreen(main.curScreen == Parda::MainMenu ? Parda::About : Parda::MainMenu);
    });
    MainScript& main = Game::Main();
    game->RunUntil([&main] { return main.screenToGoAfterMenuAnim == Parda::Null && !main.bAnimateGui; });
    if (main.curScreen != Parda::MainMenu) main.SwitchScreen(Parda::MainMenu);
    game->RunUntil([game] { return game->Settled(Parda::MainMenu); });
}
BENCHMARK(BM_MenuTransition)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_AimFingerUp(benchmark::State& state) {
    if (Game* game = GameAt(state, &Game::Aiming)) MeasureScreen(state, *game, "aim", kStillSeconds);
}
BENCHMARK(BM_AimFingerUp)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A finger on the cloth moving sideways a little every frame, turning the aim and the camera.
void BM_Drag(benchmark::State& state) {
    Game* game = GameAt(state, &Game::Aiming);
    if (!game) return;
    const engine::Vec2 from = game->OnScreen({-6.0f, 13.45f, 0.0f});
    game->input->Press(0, from);
    MeasureScreen(state, *game, "drag", kMovingSeconds, [game](int) {
        game->input->MoveBy(0, {2.0f, 0.0f});
    });
    game->input->Release(0);
    game->app->RunFrame();
}
BENCHMARK(BM_Drag)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_Pause(benchmark::State& state) {
    Game* game = GameAt(state, &Game::Aiming);
    if (!game) return;
    Game::Main().PauseGameFunction();
    game->RunUntil([game] { return game->Settled(Parda::Pause); });
    game->RunUntilThePictureRests();
    MeasureScreen(state, *game, "pause", kStillSeconds);
}
BENCHMARK(BM_Pause)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The cue ball struck at full power into the pack; measured while the balls roll.
void BM_Break(benchmark::State& state) {
    Game* game = GameAt(state, &Game::Aiming);
    if (!game) return;
    MainScript& main = Game::Main();
    main.inputToRotTarget.x = main.inputToRotValue.x = kBreakYaw;
    main.cueParentObjTransform->SetEulerAngles({0.0f, kBreakYaw, 0.0f});
    game->app->RunFrame();
    main.HitTheBall(1.0f);
    MeasureScreen(state, *game, "break", kMovingSeconds);
}
BENCHMARK(BM_Break)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The game's own allocator setting, so that the peak measured is the one a player's run has.
    engine::KeepLargeBuffersOutOfTheHeap();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshots") != 0) continue;
        ScreenshotFolder() = argv[i + 1];
        // The rest, with the terminating null, moves over the option and its value.
        std::copy(argv + i + 2, argv + argc + 1, argv + i);
        argc -= 2;
        break;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
