// What the frame loop itself costs, before the game adds anything: an empty frame, and firing
// scheduled calls in bulk.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessWindow.h"

namespace {

struct Counter {
    std::int64_t calls = 0;
    void Tick() { ++calls; }
};

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::HeadlessWindow window;
    engine::App app(engine, window);
    for (auto _ : state) app.RunFrame();
}
BENCHMARK(BM_EmptyFrame);

// 1,000 calls asked for with no delay and fired in the next frame's pass.
void BM_ScheduleAndFire1000Calls(benchmark::State& state) {
    engine::Engine engine;
    std::vector<Counter> owners(1000);
    for (auto _ : state) {
        for (Counter& owner : owners) engine.scheduler.Invoke(&owner, &Counter::Tick, 0.0f);
        engine.clock.BeginFrame(engine::HeadlessWindow::kFrameSeconds);
        engine.scheduler.RunDue();
    }
    state.SetItemsProcessed(owners.front().calls * static_cast<std::int64_t>(owners.size()));
}
BENCHMARK(BM_ScheduleAndFire1000Calls);

// 1,000 repeating calls that fall due every frame: the steady cost of firing them.
void BM_Fire1000RepeatingCalls(benchmark::State& state) {
    engine::Engine engine;
    std::vector<Counter> owners(1000);
    for (Counter& owner : owners) {
        engine.scheduler.InvokeRepeating(&owner, &Counter::Tick, 0.0f, engine::HeadlessWindow::kFrameSeconds);
    }
    for (auto _ : state) {
        engine.clock.BeginFrame(engine::HeadlessWindow::kFrameSeconds);
        engine.scheduler.RunDue();
    }
    std::int64_t fired = 0;
    for (const Counter& owner : owners) fired += owner.calls;
    state.SetItemsProcessed(fired);
}
BENCHMARK(BM_Fire1000RepeatingCalls);

}  // namespace
