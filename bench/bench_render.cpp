// The renderer on a table-sized scene at 1280 × 720 in a real window: 22 balls, cushions, rails, the
// planar reflection with its own blur, and the screen blur. Each frame is one whole trip through the
// frame loop, presented (no pacing), in one of three states: still (nothing changes, so the renderer
// draws nothing), the camera moving as under a drag, or a break running on real Bullet. Reports the
// median, 95th-percentile and longest frame time, the process's CPU time per frame (every thread:
// software GL draws on several), the share of frames drawn, and the GL renderer. Run it under a
// display, e.g. `xvfb-run -a -s "-screen 0 1280x720x24" bench_render`.
// `--screenshot FILE` writes one frame as a PNG (screen blur off) and exits; `--screenshot-close FILE`
// does the same from low behind the cue ball; `--screenshot-moving FILE` writes a frame of the camera
// moving, as drawn while it moves; `--screenshot-aim FILE` a frame of it turning behind the cue ball.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/FrameTiming.h"
#include "bench/TableScene.h"
#include "content/table/SnookerSpots.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/PngFile.h"
#include "engine/render/gl/GlDevice.h"

namespace {

constexpr engine::PixelSize kSize{1280, 720};

struct Rig {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::App> app;
    bench::TableScene scene{};
    std::string renderer;

    bool Open(std::string& error, bool table = true, int samples = 4) {
        window = engine::SdlWindow::Open({kSize, false, "bench_render"}, error);
        if (!window) return false;
        engine = std::make_unique<engine::Engine>(engine::EngineSettings{1, std::nullopt, window->size()});
        auto device = engine::gl::GlDevice::Create(error, {.samples = samples});
        if (!device) return false;
        renderer = device->description();
        engine->render.SetDevice(std::move(device));
        if (table) {
            scene = bench::BuildTableScene(engine->scenes);
        } else {
            auto& camera = engine->scenes.CreateObject("Camera").AddComponent<engine::Camera>();
            scene = {&camera, &camera.gameObject().AddComponent<engine::BlurEffect>(), nullptr};
            scene.blur->SetEnabled(false);
        }
        app = std::make_unique<engine::App>(*engine, *window);
        // No pacing: every frame as fast as it can be drawn and shown.
        engine->clock.SetTargetFrameRate(100000);
        return true;
    }
};

enum class Motion { Still, Camera, Break, Aim };

// Moves the camera a little along an arc round the table each frame, as a drag does.
void StepCamera(Rig& rig, int frame) {
    const float angle = 0.004f * static_cast<float>(frame);
    engine::Transform& camera = rig.scene.camera->transform();
    camera.localPosition = {72.0f * std::sin(angle), 56.0f, -72.0f * std::cos(angle)};
    camera.LookAt({0.0f, 13.95f, 0.0f});
}

// Behind the cue ball, turning about it as the aim does under a drag: the view a player sees most,
// nearly all cloth.
void StepAim(Rig& rig, int frame) {
    const float angle = 0.004f * static_cast<float>(frame);
    const engine::Vec3 ahead{std::sin(angle), 0.0f, std::cos(angle)};
    const engine::Vec3 cueBall{content::kCueBallStartX, 13.95f, content::kBaulkLineZ};
    engine::Transform& camera = rig.scene.camera->transform();
    camera.localPosition = cueBall - ahead * 24.0f + engine::Vec3(0.0f, 15.0f, 0.0f);
    camera.LookAt(cueBall + ahead * 16.0f);
}

// The cue ball into the pack at a break's speed; again each time the table has settled.
void StrikeWhenStill(Rig& rig) {
    auto* cue = rig.engine->scenes.Find("cueBall").GetComponent<engine::RigidBody>();
    if (glm::length(cue->velocity()) < 0.5f) cue->SetVelocity({0.4f, 0.0f, 100.0f});
}

void Step(Rig& rig, Motion motion, int frame) {
    if (motion == Motion::Camera) StepCamera(rig, frame);
    if (motion == Motion::Break) StrikeWhenStill(rig);
    if (motion == Motion::Aim) StepAim(rig, frame);
    rig.app->RunFrame();
}

// Frames of the rig, timed one by one.
void MeasureFrames(benchmark::State& state, Rig& rig, Motion motion = Motion::Still) {
    int frame = 0;
    for (int warmUp = 0; warmUp < 10; ++warmUp) Step(rig, motion, frame++);
    const std::uint64_t shownBefore = rig.app->framesShown();

    std::vector<double> frameMs;
    const double cpuStart = bench::ProcessCpuSeconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Step(rig, motion, frame++);
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuMsPerFrame =
        (bench::ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frameMs.size());
    state.counters["median_ms"] = bench::Percentile(frameMs, 0.5);
    state.counters["p95_ms"] = bench::Percentile(frameMs, 0.95);
    state.counters["max_ms"] = bench::Percentile(frameMs, 1.0);
    state.counters["drawn"] =
        static_cast<double>(rig.app->framesShown() - shownBefore) / static_cast<double>(frameMs.size());
    state.counters["cpu_ms_per_frame"] = cpuMsPerFrame;
    state.SetLabel(rig.renderer);
}

// table: 1 for the full scene, 0 for an empty one (what showing a frame costs by itself); blur: 1
// with the screen blur of the pause panel; motion: 0 still, 1 the camera moving round the table, 2 a
// break, 3 the camera turning behind the cue ball.
void BM_TableFrame(benchmark::State& state) {
    Rig rig;
    std::string error;
    if (!rig.Open(error, state.range(0) == 1)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (state.range(1) == 1) {
        rig.scene.blur->SetEnabled(true);
        rig.scene.blur->downsample = 2;
        rig.scene.blur->blurSize = 5.0f;
        rig.scene.blur->iterations = 2;
    }
    MeasureFrames(state, rig, static_cast<Motion>(state.range(2)));
}
BENCHMARK(BM_TableFrame)
    ->ArgNames({"table", "blur", "motion"})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({1, 0, 1})
    ->Args({1, 0, 2})
    ->Args({1, 0, 3})
    ->Args({1, 1, 1})
    ->Args({0, 0, 1})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What a frame of the camera moving looks like: drawn as the loop draws it, read before it is shown.
int WriteMovingScreenshot(const char* path, Motion motion) {
    Rig rig;
    std::string error;
    if (!rig.Open(error)) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    for (int frame = 0; frame < 3; ++frame) Step(rig, motion, frame);
    motion == Motion::Aim ? StepAim(rig, 3) : StepCamera(rig, 3);
    rig.engine->render.RenderFrame(kSize);
    if (!engine::WritePng(rig.engine->render.device().ReadScreen(), path, error)) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int WriteScreenshot(const char* path, bool close) {
    Rig rig;
    std::string error;
    if (!rig.Open(error)) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    if (close) {
        rig.scene.camera->transform().localPosition = {6.0f, 17.5f, -30.0f};
        rig.scene.camera->transform().LookAt({2.0f, 13.95f, -20.0f});
    }
    for (int frame = 0; frame < 3; ++frame) rig.app->RunFrame();
    rig.app->Redraw();
    if (!engine::WritePng(rig.engine->render.device().ReadScreen(), path, error)) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %s\n", path, rig.renderer.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--screenshot") return WriteScreenshot(argv[2], false);
    if (argc == 3 && std::string(argv[1]) == "--screenshot-close") return WriteScreenshot(argv[2], true);
    if (argc == 3 && std::string(argv[1]) == "--screenshot-moving")
        return WriteMovingScreenshot(argv[2], Motion::Camera);
    if (argc == 3 && std::string(argv[1]) == "--screenshot-aim")
        return WriteMovingScreenshot(argv[2], Motion::Aim);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
