// The renderer on a table-sized scene at 1280 × 720 in a real window: 22 balls, cushions, rails, the
// planar reflection with its own blur, and the screen blur. Each frame is one whole trip through the
// frame loop, presented (no pacing). Reports the median and 95th-percentile frame time, the process's
// CPU time per frame (every thread: software GL draws on several) and the GL renderer. Run it under
// a display, e.g. `xvfb-run -a -s "-screen 0 1280x720x24" bench_render`.
// `--screenshot FILE` writes one frame as a PNG (screen blur off) and exits; `--screenshot-close FILE`
// does the same from low behind the cue ball.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/TableScene.h"
#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/PngFile.h"
#include "engine/render/gl/GlDevice.h"

namespace {

constexpr engine::PixelSize kSize{1280, 720};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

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

// Frames of the rig, timed one by one.
void MeasureFrames(benchmark::State& state, Rig& rig) {
    for (int warmUp = 0; warmUp < 10; ++warmUp) rig.app->RunFrame();

    std::vector<double> frameMs;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        rig.app->RunFrame();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuMsPerFrame =
        (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frameMs.size());
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p95_ms"] = Percentile(frameMs, 0.95);
    state.counters["cpu_ms_per_frame"] = cpuMsPerFrame;
    state.SetLabel(rig.renderer);
}

// table: 1 for the full scene, 0 for an empty one (what clearing, resolving and showing a frame
// costs by itself); blur: 1 with the screen blur of the pause panel; msaa: samples per pixel.
void BM_TableFrame(benchmark::State& state) {
    Rig rig;
    std::string error;
    if (!rig.Open(error, state.range(0) == 1, static_cast<int>(state.range(2)))) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (state.range(1) == 1) {
        rig.scene.blur->SetEnabled(true);
        rig.scene.blur->downsample = 2;
        rig.scene.blur->blurSize = 5.0f;
        rig.scene.blur->iterations = 2;
    }
    MeasureFrames(state, rig);
}
BENCHMARK(BM_TableFrame)
    ->ArgNames({"table", "blur", "msaa"})
    ->Args({1, 1, 4})
    ->Args({1, 0, 4})
    ->Args({0, 0, 4})
    ->Args({1, 1, 0})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
