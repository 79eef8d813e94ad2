#include "engine/platform/App.h"

#include <string>

#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"

namespace engine {

App::App(Engine& engine, Window& window) : engine_(engine), window_(window) {
    engine_.screenSize = window_.size();
    // SDL keeps the screen awake from the start; the game asks for that only while it needs it.
    ApplyKeepAwake();
}

void App::Run(std::uint64_t maxFrames) {
    for (std::uint64_t frame = 0; maxFrames == 0 || frame < maxFrames; ++frame) {
        if (!RunFrame()) break;
    }
}

bool App::RunFrame() {
    engine_.clock.BeginFrame(window_.BeginFrame());
    engine_.scenes.BeginFrame();

    const bool open = window_.PollEvents(engine_.input);
    engine_.input.BeginFrame(engine_.clock.time().unscaledDeltaTime);
    engine_.screenSize = window_.size();
    engine_.ui.ProcessInput(engine_.input);

    RunFixedSteps();
    engine_.scenes.RunUpdate();
    engine_.scheduler.RunDue();
    engine_.routines.ResumeDue();
    engine_.scenes.RunLateUpdate();
    engine_.audio.Update();
    Render();
    engine_.routines.ResumeEndOfFrame();
    if (engine_.keepAwake() != keepAwakeApplied_) ApplyKeepAwake();
    window_.Present(engine_.clock.time().targetFrameRate);

    if (!firstFramePresented_) ReportFirstFrame();
    engine_.scenes.EndFrame();
    return open && !engine_.quitRequested();
}

void App::ApplyKeepAwake() {
    keepAwakeApplied_ = engine_.keepAwake();
    window_.SetKeepAwake(keepAwakeApplied_);
}

void App::ReportFirstFrame() {
    firstFramePresented_ = true;
    if (window_.headless()) return;
    const auto elapsed = std::chrono::steady_clock::now() - launch_;
    LogInfo("App: first frame on screen after " +
            std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) + " ms");
}

void App::RunFixedSteps() {
    while (engine_.clock.NextFixedStep()) {
        engine_.scenes.RunFixedUpdate();
        engine_.physics.Step(engine_.clock.time().fixedDeltaTime);
    }
}

void App::Render() {
    window_.Clear(backgroundColour);
    engine_.render.RenderFrame(window_.size());
    if (hooks.render3D) hooks.render3D();
    engine_.ui.Render(engine_.render);
    if (hooks.renderUI) hooks.renderUI();
}

}  // namespace engine
