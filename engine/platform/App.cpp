#include "engine/platform/App.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// The whole pixels an area in window pixels touches, within the window.
PixelRect Covering(const Rect& area, PixelSize window) {
    const int left = std::clamp(static_cast<int>(std::floor(area.min.x)), 0, window.width);
    const int bottom = std::clamp(static_cast<int>(std::floor(area.min.y)), 0, window.height);
    const int right = std::clamp(static_cast<int>(std::ceil(area.max.x)), 0, window.width);
    const int top = std::clamp(static_cast<int>(std::ceil(area.max.y)), 0, window.height);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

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
    engine_.http.Poll();

    RunFixedSteps();
    engine_.scenes.RunUpdate();
    engine_.scheduler.RunDue();
    engine_.routines.ResumeDue();
    engine_.scenes.RunLateUpdate();
    engine_.audio.Update();
    const bool drawn = Render(false);
    engine_.routines.ResumeEndOfFrame();
    if (engine_.keepAwake() != keepAwakeApplied_) ApplyKeepAwake();
    if (drawn) engine_.render.device().BeforeShow();
    window_.Present(engine_.clock.time().targetFrameRate, drawn);
    ++(drawn ? framesShown_ : framesUnchanged_);
    // One more of what later frames will need, while the first screens have little to draw.
    engine_.render.device().PrepareAhead();

    if (!firstFramePresented_ && drawn) ReportFirstFrame();
    engine_.scenes.EndFrame();
    return open && !engine_.quitRequested();
}

void App::PresentBlank() {
    // With no camera yet the renderer only clears the window. Nothing comes before it to pace
    // against, and the logo loads straight after.
    engine_.render.RenderFrame(window_.size(), Vec4(0.0f, 0.0f, 0.0f, 1.0f), true);
    window_.Present(0, engine_.render.device().draws());
    if (!firstFramePresented_) ReportFirstFrame();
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

bool App::RenderScene(bool force) {
    if (drawBodiesBetweenSteps) engine_.physics.ShowPosesBetweenSteps(engine_.clock.FixedStepFraction());
    const bool drawn = engine_.render.RenderFrame(window_.size(), backgroundColour, force);
    engine_.physics.RestorePoses();
    return drawn;
}

void App::RunFixedSteps() {
    while (engine_.clock.NextFixedStep()) {
        engine_.scenes.RunFixedUpdate();
        engine_.physics.Step(engine_.clock.time().fixedDeltaTime);
    }
}

bool App::Render(bool force) {
    RenderSystem& render = engine_.render;
    // Nothing is seen without a GPU: the passes and the UI's list would be made only to be thrown away.
    if (!render.device().draws()) {
        if (collectUnseenScene) RenderScene(force);
        if (hooks.render3D) hooks.render3D();
        if (hooks.renderUI) hooks.renderUI();
        return false;
    }
    const bool sceneDrawn = RenderScene(force);
    if (hooks.render3D) hooks.render3D();
    const UiDrawList& list = engine_.ui.BuildDrawList();
    const Rect changed = uiDrawn_ ? ChangedArea(uiShown_, list) : Rect{};
    if (!sceneDrawn && uiDrawn_ && changed.empty() && !force) {
        if (hooks.renderUI) hooks.renderUI();
        return false;
    }
    // Over the kept picture, only where the UI changed is drawn again, and only the UI that reaches
    // there: a hint pulsing under a still table costs its own few pixels and draws, not the window's.
    const UiDrawList* drawn = &list;
    if (!sceneDrawn && uiDrawn_ && !force) {
        const PixelRect area = Covering(changed, window_.size());
        if (render.ShowLastPictureIn(backgroundColour, area)) {
            const Vec2 corner(static_cast<float>(area.x), static_cast<float>(area.y));
            uiReaching_.TakeReaching(list, {corner, corner + Vec2(area.width, area.height)});
            drawn = &uiReaching_;
        }
    } else if (!sceneDrawn) {
        render.ShowLastPicture(backgroundColour);
    }
    engine_.ui.Draw(*drawn, render);
    uiShown_ = list;
    uiDrawn_ = true;
    if (hooks.renderUI) hooks.renderUI();
    return true;
}

}  // namespace engine
